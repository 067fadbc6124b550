#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The description of an object tree, and the tree itself, built outside the scene when first needed.
class Blueprint {
public:
    using Source = std::function<Node()>;

    Blueprint(std::string defaultName, Source source) : _name(std::move(defaultName)), _source(std::move(source)) {}

    Object& Prototype();

private:
    std::string _name;
    Source _source;
    std::unique_ptr<Object> _prototype;
    bool _isBuilding = false;
};

/// A field that names a template of `content/templates/`, or holds one written in place.
/// T is the component that its root carries, or Object.
template <class T = Object> class Template {
public:
    Template() = default;
    explicit Template(Blueprint* blueprint) : _blueprint(blueprint) {}
    template <class U> explicit Template(const Template<U>& other) : _blueprint(other.GetBlueprint()) {}

    explicit operator bool() const { return _blueprint != nullptr; }
    Blueprint* GetBlueprint() const { return _blueprint; }

    /// The original, to read from. Throws when the field is empty.
    Ref<Object> Prototype() const {
        if (!_blueprint) {
            ThrowEmptyRef();
        }
        return &_blueprint->Prototype();
    }

    bool operator==(const Template&) const = default;

private:
    Blueprint* _blueprint = nullptr;
};

/// A copy of a tree, outside the scene. References within the tree point into the copy; the others are kept.
std::unique_ptr<Object> Clone(const Object& original);

/// Puts a copy of a live object or a prototype into the scene, as the last child of `parent` or as a root. It keeps
/// its name and its local placement, unless a world position is given: then it stands there, unrotated.
/// Its created and enabled hooks have run when this returns.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = nullptr, std::optional<Vec2> position = {});

template <class T>
Ref<T> Instantiate(const Template<T>& original, Ref<Object> parent = nullptr, std::optional<Vec2> position = {}) {
    const Ref<Object> copy = Instantiate(original.Prototype(), parent, position);
    if constexpr (std::is_same_v<T, Object>) {
        return copy;
    } else {
        return copy->template Get<T>();
    }
}

} // namespace Engine
