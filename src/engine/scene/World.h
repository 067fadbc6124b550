#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Run.h"

namespace Engine {

/// Owns every object of the scene and those kept across scenes, and runs their hooks.
class World {
public:
    static World& Current() { return RunWide<World>(); }

    /// Puts a tree that was built outside into the scene, and runs its created and enabled hooks.
    /// With a world position it stands there, unrotated, before they run.
    Ref<Object> Enter(std::unique_ptr<Object> object, Ref<Object> parent, std::optional<Vec2> position = {});

    const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
    std::size_t ObjectCount() const;

    template <class T> std::vector<Ref<T>> FindAll(Hidden hidden) const {
        std::vector<Ref<T>> all;
        for (const auto& root : _roots) {
            if (root->IsSearched(hidden)) {
                root->CollectBelow(all, hidden);
            }
        }
        return all;
    }

    template <class T> Ref<T> FindFirst(Hidden hidden) const {
        for (const auto& root : _roots) {
            if (const Ref<T> found = root->IsSearched(hidden) ? root->GetBelow<T>(hidden) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    Ref<Object> FindByName(std::string_view name, Hidden hidden) const;

    const Tracked& SceneLifetime() const { return *_sceneLifetime; }
    bool IsUnloading() const { return _isUnloading; }
    void UnloadScene();
    void UnloadEverything();

    void RunStartHooks();
    void RunUpdateHooks();
    void DestroyDoomed();

private:
    friend class Component;
    friend class Object;

    static void Visit(Object& object, const std::function<void(Object&)>& visit);
    static Object* FindByName(Object& object, std::string_view name, Hidden hidden);
    static void UpdateActivity(Object& object, std::vector<Ref<Component>>& affected);

    void Reconcile(Object& object);
    void Enlist(Component& component);
    void Doom(Ref<Tracked> objectOrComponent) { _doomed.push_back(objectOrComponent); }
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void RemoveNow(Component& component);
    void Unload(bool keptToo);

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Tracked>> _doomed;
    std::unique_ptr<Tracked> _sceneLifetime = std::make_unique<Tracked>();
    int _lastInstanceId = 0;
    bool _isUpdateOrderStale = false;
    bool _isUnloading = false;
};

/// The first component of this class or interface in the scene, in hierarchy order.
template <class T> Ref<T> FindInScene(Hidden hidden = Hidden::Skip) {
    return World::Current().FindFirst<T>(hidden);
}

template <class T> std::vector<Ref<T>> FindAllInScene(Hidden hidden = Hidden::Skip) {
    return World::Current().FindAll<T>(hidden);
}

/// The first object of that name in the scene, at any depth.
inline Ref<Object> FindInScene(std::string_view name, Hidden hidden = Hidden::Skip) {
    return World::Current().FindByName(name, hidden);
}

} // namespace Engine
