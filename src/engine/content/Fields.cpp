/*
 * Fills the fields of an object from content nodes. ReadEditable asks the object to describe its
 * fields, and Fields::Read hands each map entry to ReadOne, which finds the field by name and lets
 * its codec write straight into the object. For plain values that path ends in a ReadValue
 * overload or in ReadEnum. A mistake is thrown from the node where it was written, and fields that
 * were read before it keep their new values.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/scene/Run.h"

namespace Engine {

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

void Fields::Read(const Node& map, std::string_view className, const Reader& reader,
                  std::string_view skippedKey) const {
    for (const Node& entry : map.Entries()) {
        if (skippedKey.empty() || entry.Key() != skippedKey) {
            ReadOne(entry.Key(), entry, className, reader);
        }
    }
}

// The reader is taken by value because the class and field names below belong to this one field.
// The caller's reader stays unchanged for the next entry.
void Fields::ReadOne(std::string_view name, const Node& value, std::string_view className, Reader reader) const {
    const Field* field = Find(name);
    if (!field) {
        std::vector<std::string_view> names;
        std::ranges::transform(_fields, std::back_inserter(names), &Field::Name);
        value.Fail(fmt::format("{} has no field '{}' (it has: {})", className, name, fmt::join(names, ", ")));
    }
    reader.className = className;
    reader.fieldName = field->Name();
    field->Read(value, reader);
}

// Pairs fields by position and never compares names, so both lists must come from the same
// Describe and hold the same fields in the same order.
void Fields::CopyFrom(const Fields& other, const Relinks& relinks) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].CopyFrom(other._fields[i], relinks);
    }
}

std::unique_ptr<Editable> CreateFromNode(const Node& node, std::string_view defaultClass) {
    const Node* named = node.Find("class");
    std::unique_ptr<Editable> made = Run::Current().Classes().Create(named ? named->Text() : defaultClass);
    // A bad name is reported at the `class` key itself. The second failure covers a default class
    // that cannot be created, where the node has to name a kind of it.
    if (!made && named) {
        named->Fail(fmt::format("unknown class '{}', expected a kind of {}", named->Text(), defaultClass));
    }
    if (!made) {
        node.Fail(fmt::format("expected a 'class' that names a kind of {}", defaultClass));
    }
    return made;
}

void ReadEditable(Editable& editable, const Node& node, const Reader& reader) {
    const std::string_view className = ClassName(typeid(editable));
    // CreateFromNode has already used `class`, and ReadOne would reject it as an unknown field.
    // The check waits until all entries are read, since it may compare fields with each other.
    Fields::Of(editable).Read(node, className, reader, "class");
    CheckAt(node, className, [&] { editable.Check(); });
}

void ReadValue(bool& value, const Node& node, const Reader&) {
    value = node.AsBool();
}

void ReadValue(int& value, const Node& node, const Reader&) {
    value = node.AsInt();
}

void ReadValue(float& value, const Node& node, const Reader&) {
    value = node.AsFloat();
}

void ReadValue(std::string& value, const Node& node, const Reader&) {
    value = node.Text();
}

void ReadValue(Vec2& value, const Node& node, const Reader&) {
    if (node.IsScalar()) {
        value = Vec2(node.AsFloat());
        return;
    }
    const auto& items = node.Items(2, "[x, y]");
    value = {items[0].AsFloat(), items[1].AsFloat()};
}

void ReadValue(Vec2i& value, const Node& node, const Reader&) {
    const auto& items = node.Items(2, "[x, y]");
    value = {items[0].AsInt(), items[1].AsInt()};
}

void ReadValue(Color& value, const Node& node, const Reader& reader) {
    constexpr std::string_view Expected = R"(a quoted "#RRGGBB" or "#RRGGBBAA", a palette name, or [colour, alpha])";
    if (node.IsList()) {
        const auto& items = node.Items(2, Expected);
        // The first item goes through the colour codec again, so it may itself be a hex text, a
        // palette name or a pair.
        value = ReadAs<Color>(items[0], reader).WithAlpha(items[1].AsFloat());
        return;
    }
    if (!node.IsScalar()) {
        node.Expected(Expected);
    }
    const std::optional<Color> color = ParseColor(node.Text());
    if (!color) {
        node.Expected(Expected);
    }
    value = *color;
}

void ReadValue(Layer& value, const Node& node, const Reader&) {
    const LayerTable& table = RunWide<LayerTable>();
    const std::optional<Layer> layer = table.Find(node.Text());
    if (!layer) {
        node.Expected(fmt::format("a layer ({})", fmt::join(table.Names(), ", ")));
    }
    value = *layer;
}

void ReadValue(LayerMask& value, const Node& node, const Reader& reader) {
    value = {};
    for (const Node& item : node.Items()) {
        value.Add(ReadAs<Layer>(item, reader));
    }
}

// Returns the position in `names`, which Codec casts to the enum, so the names must follow values
// that count up from 0. With the names "", "Left", "Right", the text "Right" gives 2. An empty
// name keeps the place of a value that content cannot choose, so empty text never matches and the
// message leaves such names out.
int ReadEnum(std::span<const std::string_view> names, const Node& node) {
    const auto found = node.IsScalar() && !node.Text().empty() ? std::ranges::find(names, node.Text()) : names.end();
    if (found == names.end()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, std::string_view());
        node.Expected(fmt::format("one of {}", fmt::join(known, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

} // namespace Engine
