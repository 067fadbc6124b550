/*
 * Walks a JSON tree with one set of calls for both reading and writing. Write and Read wrap the
 * tree in a root value and hand it to the callback, which descends through Member, Item and the
 * Transfer overloads; children inherit the direction and extend the path. When reading, Expect
 * throws a Fault for a value of the wrong kind, and Attempt confines it to one member or list
 * item. A fault in the root itself leaves Read as an exception.
 */
#include "core/save/SaveValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"

namespace Tarnwick::Brennova {

using Json = nlohmann::ordered_json;

std::string SaveValue::Write(const Transferer& transfer) {
    Json json;
    SaveValue root(json, false, nullptr, {});
    transfer(root);
    return json.dump(2);
}

void SaveValue::Read(const std::string& text, const Transferer& transfer, const std::string& file) {
    // Text that is not valid JSON throws here, before the callback has touched anything.
    Json json = Json::parse(text);
    SaveValue root(json, true, &file, {});
    transfer(root);
}

std::vector<std::string> SaveValue::MemberNames() const {
    std::vector<std::string> names;
    for (const auto& member : _json->items()) {
        names.push_back(member.key());
    }
    return names;
}

void SaveValue::Transfer(bool& value) {
    if (!_isReading) {
        *_json = value;
        return;
    }
    Expect(_json->is_boolean(), "true or false");
    value = _json->get<bool>();
}

void SaveValue::Transfer(int& value) {
    if (!_isReading) {
        *_json = value;
        return;
    }
    Expect(_json->is_number(), "a whole number");
    // Another program may write 1 as 1.0.
    const auto number = _json->get<double>();
    // Checked before the cast, which is undefined for a number out of range. So 1.0 passes as 1,
    // while 1.5 and 3000000000 are refused.
    Expect(number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max(),
           "a whole number of 32 bits");
    value = static_cast<int>(number);
}

void SaveValue::Transfer(float& value) {
    if (_isReading) {
        Expect(_json->is_number() && std::isfinite(_json->get<float>()), "a number of single precision");
        value = _json->get<float>();
        return;
    }
    // JSON has no NaN or infinity, and the library would write null for them.
    if (!std::isfinite(value)) {
        throw std::runtime_error(fmt::format("{} cannot be written as a number", value));
    }
    // By way of its shortest text, or 0.1 would be written as 0.10000000149011612.
    const std::string shortest = fmt::to_string(value);
    double number = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
    *_json = number;
}

void SaveValue::Transfer(std::string& value) {
    if (!_isReading) {
        *_json = value.empty() ? Json() : Json(value);
        return;
    }
    Expect(_json->is_string(), "a text");
    value = _json->get<std::string>();
}

bool SaveValue::Attempt(const std::function<void()>& read, std::string_view outcome) const {
    try {
        read();
        // Only a Fault is caught; other exceptions pass on to the caller of Read.
        return true;
    } catch (const Fault& fault) {
        Engine::Log::Warning("{}: {}: {}; {}.", *_file, _path, fault.what(), outcome);
        return false;
    }
}

void SaveValue::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        throw Fault(
            fmt::format("expected {}, found {}", what, _json->is_primitive() ? _json->dump() : _json->type_name()));
    }
}

void SaveValue::BeginRecord() {
    if (!_isReading) {
        *_json = Json::object();
    }
    Expect(_json->is_object(), "an object");
}

std::optional<SaveValue> SaveValue::Member(const std::string& name, bool mayBeNull) {
    // Null counts as absent for class types, such as a text, but a null number goes on to fail in
    // its Transfer.
    if (_isReading && (!_json->contains(name) || (mayBeNull && _json->at(name).is_null()))) {
        return std::nullopt;
    }
    // When writing, the lookup adds the member. The result points into the parent, whose members
    // may move when another is added, so it must be used before that.
    return SaveValue((*_json)[name], _isReading, _file, _path.empty() ? name : fmt::format("{}.{}", _path, name));
}

std::size_t SaveValue::BeginList(std::size_t length) {
    // Lays out that many nulls first, so that Item finds a slot to fill at each index.
    if (!_isReading) {
        *_json = Json::array_t(length);
    }
    Expect(_json->is_array(), "an array");
    return _json->size();
}

SaveValue SaveValue::Item(std::size_t index) {
    return {_json->at(index), _isReading, _file, fmt::format("{}[{}]", _path, index)};
}

} // namespace Tarnwick::Brennova
