#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"
#include "engine/scene/Names.h"

namespace Engine {

/// From each object and component of a tree to its counterpart in a copy.
using Relinks = std::unordered_map<const Tracked*, Tracked*>;

/// How values of one type are read and copied. content/README.md lists the types and how each is written.
template <class T> struct Codec;

/// One editable field of one object.
class Field {
public:
    template <class T> Field(std::string_view name, T& value) : _name(name), _value(&value), _type(&TypeOf<T>) {}

    std::string_view Name() const { return _name; }
    /// Null when the field is of another type.
    template <class T> T* As() const { return _type == &TypeOf<T> ? static_cast<T*>(_value) : nullptr; }

    void Read(const Node& node, const Reader& reader) const { _type->read(_value, node, reader); }
    void CopyFrom(const Field& other, const Relinks& relinks) const { _type->copy(_value, other._value, relinks); }

private:
    struct Type {
        void (*read)(void* value, const Node& node, const Reader& reader);
        void (*copy)(void* to, void* from, const Relinks& relinks);
    };

    template <class T>
    static constexpr Type TypeOf{[](void* value, const Node& node, const Reader& reader) {
                                     Codec<T>::Read(*static_cast<T*>(value), node, reader);
                                 },
                                 [](void* to, void* from, const Relinks& relinks) {
                                     Codec<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from), relinks);
                                 }};

    std::string_view _name;
    void* _value;
    const Type* _type;
};

/// The list of an object's editable fields, which its Describe fills:
///
///     void HealthView::Describe(Fields& fields) { fields("_text", _text)("_bar", _bar); }
class Fields {
public:
    template <class T> static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }

    template <class T> Fields& operator()(std::string_view name, T& value) {
        _fields.emplace_back(name, value);
        return *this;
    }

    const Field* Find(std::string_view name) const;

    /// Sets the fields that the map names and leaves the others. `skippedKey` is one that the caller has dealt with.
    void Read(const Node& map, std::string_view className, const Reader& reader,
              std::string_view skippedKey = {}) const;
    void ReadOne(std::string_view name, const Node& value, std::string_view className, Reader reader) const;
    void CopyFrom(const Fields& other, const Relinks& relinks) const;

private:
    std::vector<Field> _fields;
};

/// An object of the class that the node's `class` key names or, without one, of the default class.
std::unique_ptr<Editable> CreateFromNode(const Node& node, std::string_view defaultClass);
/// Reads and checks the fields of what CreateFromNode made.
void ReadEditable(Editable& editable, const Node& node, const Reader& reader);

void ReadValue(bool& value, const Node& node, const Reader& reader);
void ReadValue(int& value, const Node& node, const Reader& reader);
void ReadValue(float& value, const Node& node, const Reader& reader);
void ReadValue(std::string& value, const Node& node, const Reader& reader);
void ReadValue(Vec2& value, const Node& node, const Reader& reader);
void ReadValue(Vec2i& value, const Node& node, const Reader& reader);
void ReadValue(Color& value, const Node& node, const Reader& reader);
void ReadValue(Layer& value, const Node& node, const Reader& reader);
void ReadValue(LayerMask& value, const Node& node, const Reader& reader);
int ReadEnum(std::span<const std::string_view> names, const Node& node);

/// Reads a value of any field type.
template <class T> T ReadAs(const Node& node, const Reader& reader = {}) {
    T value{};
    Codec<T>::Read(value, node, reader);
    return value;
}

template <class T> struct CopiedByValue {
    static void Copy(T& to, T& from, const Relinks& /*relinks*/) { to = from; }
};

/// A plain record has a Describe of its own, and may have a Check.
template <class T>
concept Record = requires(T record, Fields& fields) {
    record.Describe(fields);
};

/// A type with a notation of its own reads itself.
template <class T>
concept SelfReading = requires(T value, const Node& node, const Reader& reader) {
    value.Read(node, reader);
};

template <class T> struct Codec {
    static void Read(T& value, const Node& node, const Reader& reader) {
        if constexpr (SelfReading<T>) {
            value.Read(node, reader);
        } else if constexpr (Record<T>) {
            Fields::Of(value).Read(node, ClassName(typeid(T)), reader);
            if constexpr (requires { value.Check(); }) {
                CheckAt(node, ClassName(typeid(T)), [&] { value.Check(); });
            }
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(EnumNames<T>(), node));
        } else {
            ReadValue(value, node, reader);
        }
    }

    static void Copy(T& to, T& from, const Relinks& relinks) {
        if constexpr (Record<T>) {
            Fields::Of(to).CopyFrom(Fields::Of(from), relinks);
        } else {
            to = from;
        }
    }
};

/// A list. A list of records with a Key and a Value may also be written as a map.
template <class T> struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, const Reader& reader) {
        list.clear();
        if constexpr (requires(T pair) { pair.Key, pair.Value; }) {
            if (node.IsMap()) {
                for (const Node& entry : node.Entries()) {
                    T& pair = list.emplace_back();
                    Field("Key", pair.Key).Read(entry.KeyNode(), reader);
                    Field("Value", pair.Value).Read(entry, reader);
                }
                return;
            }
        }
        list.reserve(node.Items().size());
        for (const Node& item : node.Items()) {
            Codec<T>::Read(list.emplace_back(), item, reader);
        }
    }

    static void Copy(std::vector<T>& to, std::vector<T>& from, const Relinks& relinks) {
        to.clear();
        to.reserve(from.size());
        for (T& item : from) {
            Codec<T>::Copy(to.emplace_back(), item, relinks);
        }
    }
};

template <class Key, class T> struct Codec<std::map<Key, T>> {
    static void Read(std::map<Key, T>& map, const Node& node, const Reader& reader) {
        map.clear();
        for (const Node& entry : node.Entries()) {
            Codec<T>::Read(map[ReadAs<Key>(entry.KeyNode(), reader)], entry, reader);
        }
    }

    static void Copy(std::map<Key, T>& to, std::map<Key, T>& from, const Relinks& relinks) {
        to.clear();
        for (auto& [key, value] : from) {
            Codec<T>::Copy(to[key], value, relinks);
        }
    }
};

template <class T> struct Codec<std::optional<T>> : CopiedByValue<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const Reader& reader) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, reader));
    }
};

/// An object of the same file, or a component on one, by the object's path.
template <class T> struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, const Reader& reader) {
        if (node.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            ref = &reader.FindObject(node);
        } else if (!(ref = reader.FindObject(node).template Get<T>())) {
            reader.Fail(node, fmt::format("no {} on '{}'", ClassName(typeid(T)), node.Text()));
        }
    }

    static void Copy(Ref<T>& to, Ref<T>& from, const Relinks& relinks) {
        const auto counterpart = relinks.find(from.GetHandle().Target());
        to = counterpart == relinks.end() ? from : Ref<T>::From(counterpart->second);
    }
};

template <class T> struct Codec<T*> : CopiedByValue<T*> {
    static void Read(T*& asset, const Node& node, const Reader& reader) {
        Asset* found = node.IsNull() ? nullptr : reader.ReadAsset(node, ClassName(typeid(T)));
        asset = dynamic_cast<T*>(found);
        if (found && !asset) {
            reader.Fail(node,
                        fmt::format("expected a {}, found a {}", ClassName(typeid(T)), ClassName(typeid(*found))));
        }
    }
};

template <class T> struct Codec<ForwardAsset<T>> : CopiedByValue<ForwardAsset<T>> {
    static void Read(ForwardAsset<T>& asset, const Node& node, const Reader& reader) {
        Asset* found = node.IsNull() ? nullptr : reader.ReadAsset(node, ClassName<T>());
        if (found && ClassName(typeid(*found)) != ClassName<T>()) {
            reader.Fail(node, fmt::format("expected a {}, found a {}", ClassName<T>(), ClassName(typeid(*found))));
        }
        asset = found;
    }
};

/// A polymorphic object written in place with its `class`. Copies of the holder share it.
template <class T> struct Codec<std::shared_ptr<T>> : CopiedByValue<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& object, const Node& node, const Reader& reader) {
        const std::shared_ptr<Editable> made = node.IsNull() ? nullptr : reader.ReadObject(node, ClassName(typeid(T)));
        object = std::dynamic_pointer_cast<T>(made);
        if (made && !object) {
            reader.Fail(node, fmt::format("expected a {}, found a {}", ClassName(typeid(T)), ClassName(typeid(*made))));
        }
    }
};

template <class T> struct Codec<Template<T>> : CopiedByValue<Template<T>> {
    static bool Fits(const Object& root) { return std::is_same_v<T, Object> || root.Get<T>(); }

    static void Read(Template<T>& value, const Node& node, const Reader& reader) {
        value = Template<T>(node.IsNull() ? nullptr : reader.ReadTemplate(node, ClassName(typeid(T)), &Fits));
    }
};

} // namespace Engine
