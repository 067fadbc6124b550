#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Hidden { Skip, Include };

/// What an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A named thing in the scene: a place in the hierarchy, a transform, and the components that give it behaviour.
class Object final : public Tracked, public Placement {
public:
    /// An empty object in the scene, as the last child of `parent` or the last root.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    /// An object outside the scene, on which no hook runs: the stuff of templates.
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root, joined by '/'.
    std::string Path() const;
    /// Unique in the run, and the same in every run with the same touches.
    int InstanceId() const { return _instanceId; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// The object and all below it go at the end of the frame; until then they are still there.
    void Destroy();
    /// The same, after that much game time.
    void Destroy(float delay);
    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    Ref<Object> Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or the last root.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// True for itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means the last.
    void SetSiblingIndex(int index);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const;
    /// A copy of the list, so the loop over it may change the hierarchy.
    std::vector<Ref<Object>> Children() const;
    /// The object at a path of child names such as "Frame/Label", hidden or not; empty when there is none.
    Ref<Object> Find(std::string_view path);

    /// The first component of this class or interface, or empty.
    template <class T> Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto found = Ref<T>::From(AsTracked(*component))) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        CollectOwn(all);
        return all;
    }

    /// The first on this object or below it, depth first. This object is looked at even when it is hidden.
    template <class T> Ref<T> GetBelow(Hidden hidden = Hidden::Skip) const {
        Ref<T> found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(hidden)) {
                found = (*child)->template GetBelow<T>(hidden);
            }
        }
        return found;
    }

    template <class T> std::vector<Ref<T>> GetAllBelow(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> all;
        CollectBelow(all, hidden);
        return all;
    }

    /// The first on this object or the nearest above it.
    template <class T> Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetAbove<T>();
    }

    /// Adds a component. On an active object its created and enabled hooks run at once.
    template <class T> Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    // For the engine's own walks, which change nothing on the way.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }

    // For building trees outside the scene.
    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);

private:
    friend class World;

    static Tracked* AsTracked(Component& component);

    /// Searches stop finding an object once its destroyed hooks begin, since such a hook may create its successor.
    /// A search that starts inside the dying tree still sees the rest of it.
    bool IsSearched(Hidden hidden) const {
        return (!_isDying || (_parent && _parent->_isDying)) && (hidden == Hidden::Include || _isActiveSelf);
    }

    template <class T> void CollectOwn(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components) {
            if (auto found = Ref<T>::From(AsTracked(*component))) {
                all.push_back(found);
            }
        }
    }

    template <class T> void CollectBelow(std::vector<Ref<T>>& all, Hidden hidden) const {
        CollectOwn(all);
        for (const auto& child : _children) {
            if (child->IsSearched(hidden)) {
                child->CollectBelow(all, hidden);
            }
        }
    }

    const Placement* ParentPlacement() const override { return _parent; }
    void OnInvalidated() override;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();

    std::string _name;
    int _instanceId = 0;
    Layer _layer;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isInScene = false;
    bool _isKept = false;
    bool _isDying = false;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace Engine
