/*
 * Holds the object trees of a run and drives the hooks of their components. Enter adds a tree,
 * gives it ids and reconciles it; components passed to Enlist wait in lists that RunStartHooks
 * empties and RunUpdateHooks walks in execution order. What is doomed stays whole until
 * DestroyDoomed takes it from its list. Hooks may add, doom or move things while these loops run,
 * so the loops either take a list away before walking it or fix its length beforehand.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

// Equal orders keep the order they were listed in, as the sort is stable. A reference that has
// become null counts as order 0, so lists may be sorted before such entries are dropped.
void SortByExecutionOrder(std::vector<Ref<Component>>& components) {
    const auto order = [](const Ref<Component>& component) { return component ? component->ExecutionOrder() : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) {
        std::ranges::stable_sort(components, {}, order);
    }
}

} // namespace

void World::Visit(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (const auto& child : object._children) {
        Visit(*child, visit);
    }
}

Ref<Object> World::Enter(std::unique_ptr<Object> object, Ref<Object> parent, std::optional<Vec2> position) {
    Object& entered = parent ? parent->Adopt(std::move(object)) : *_roots.emplace_back(std::move(object));
    // The whole tree gets its flags and ids before Reconcile runs a hook. Ids go to parents first:
    // after id 7, a root with two childless children takes 8 and they take 9 and 10.
    Visit(entered, [this](Object& each) {
        each._isInScene = true;
        each._instanceId = ++_lastInstanceId;
    });
    if (position) {
        entered.SetPosition(*position);
        entered.SetRotation(0);
    }
    Reconcile(entered);
    return &entered;
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& root : _roots) {
        Visit(*root, [&](Object&) { ++count; });
    }
    return count;
}

// Searches depth first, an object before its children, and stops at the first match. An object
// that is not searched hides everything below it too.
Object* World::FindByName(Object& object, std::string_view name, Hidden hidden) {
    if (!object.IsSearched(hidden)) {
        return nullptr;
    }
    Object* found = object._name == name ? &object : nullptr;
    for (auto child = object._children.begin(); !found && child != object._children.end(); ++child) {
        found = FindByName(**child, name, hidden);
    }
    return found;
}

Ref<Object> World::FindByName(std::string_view name, Hidden hidden) const {
    for (const auto& root : _roots) {
        if (Object* found = FindByName(*root, name, hidden)) {
            return found;
        }
    }
    return nullptr;
}

// The descent ends at an object whose flag stays the same, since those below depend on it through
// that flag alone. Only components of objects that did change are collected, parents before
// children.
void World::UpdateActivity(Object& object, std::vector<Ref<Component>>& affected) {
    const bool isActive = object._isInScene && object._isActiveSelf && !object._isDying &&
                          (!object._parent || object._parent->_isActiveInHierarchy);
    if (isActive == object._isActiveInHierarchy) {
        return;
    }
    object._isActiveInHierarchy = isActive;
    for (const auto& component : object._components) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : object._children) {
        UpdateActivity(*child, affected);
    }
}

// The flags of the whole tree change first, so that a hook sees a settled hierarchy and may change it again.
void World::Reconcile(Object& object) {
    std::vector<Ref<Component>> affected;
    UpdateActivity(object, affected);
    SortByExecutionOrder(affected);
    for (const auto& component : affected) {
        component->Reconcile();
    }
}

// A component that is switched off and on before its start may be listed twice in `_starting`; the
// `_isStarted` flag keeps its hook from running twice. The update list avoids duplicates by a flag
// of its own.
void World::Enlist(Component& component) {
    if (!component._isStarted) {
        _starting.emplace_back(&component);
    }
    if (component._hasUpdate && !std::exchange(component._isListedForUpdate, true)) {
        _updating.emplace_back(&component);
        _isUpdateOrderStale = true;
    }
}

// A start hook may bring in further components. They land in the emptied list and are started by
// the next turn of the loop, after the present batch. A component that is not running now is
// dropped without being marked as started, so that it can be enlisted again.
void World::RunStartHooks() {
    while (!_starting.empty()) {
        auto starting = std::exchange(_starting, {});
        SortByExecutionOrder(starting);
        for (const auto& component : starting) {
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                component->CallHook(&Component::OnStart);
            }
        }
    }
}

void World::RunUpdateHooks() {
    std::erase_if(_updating, [](const auto& component) { return !component || !component->_hasUpdate; });
    if (std::exchange(_isUpdateOrderStale, false)) {
        SortByExecutionOrder(_updating);
    }
    // The count is fixed before the loop, so a component enlisted by an update hook waits for the
    // next pass, which also sorts it into place. Access by index stays valid when such an addition
    // makes the vector grow.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component& component = *_updating[i];
        if (component._isRunning && component._isStarted) {
            component.CallHook(&Component::OnUpdate);
        }
    }
}

// Each batch is taken off the list before it is walked, so a hook can doom more without disturbing
// the loop; the next turn handles those.
void World::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const auto& doomed : std::exchange(_doomed, {})) {
            if (const auto object = doomed.As<Object>()) {
                DestroyNow({object});
            } else if (const auto component = doomed.As<Component>()) {
                RemoveNow(*component);
            }
        }
    }
}

// Every disabled hook runs before any destroyed hook, and every hook before anything is freed.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Component>> components;
    for (const auto& object : objects) {
        // The dying flag keeps UpdateActivity from making these objects active again if a hook
        // changes the hierarchy before they are gone.
        Visit(*object, [&](Object& each) {
            each._isDying = true;
            each._isActiveInHierarchy = false;
            for (const auto& component : each._components) {
                components.emplace_back(component.get());
            }
        });
    }
    for (const auto& component : components) {
        component->Reconcile();
    }
    for (const auto& component : components) {
        component->Finish();
    }
    for (const auto& object : objects) {
        // A hook may have moved something living in here.
        std::vector<Ref<Component>> strays;
        Visit(*object, [&](Object& each) { each.CollectOwn(strays); });
        for (const auto& stray : strays) {
            stray->Finish();
        }
        object->Detach();
    }
}

// The place is looked up after Finish, since a hook may change the object's components. The
// component is moved out first and freed at the end of the function, when the vector is whole
// again.
void World::RemoveNow(Component& component) {
    component.Finish();
    auto& components = component._object->_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void World::Unload(bool keptToo) {
    _isUnloading = true;
    // A destroyed hook may leave new objects behind; they belong to the old scene too.
    for (;;) {
        DestroyDoomed();
        std::vector<Ref<Object>> leaving;
        for (const auto& root : _roots) {
            if (keptToo || !root->_isKept) {
                leaving.emplace_back(root.get());
            }
        }
        if (leaving.empty()) {
            break;
        }
        DestroyNow(leaving);
    }
    // Replacing the Tracked frees the old one, and with it ends the old scene's lifetime, after
    // the last leaving object has been destroyed.
    _sceneLifetime = std::make_unique<Tracked>();
    _isUnloading = false;
}

void World::UnloadScene() {
    Unload(false);
}

void World::UnloadEverything() {
    Unload(true);
}

} // namespace Engine
