/*
 * Holds at most one requested scene and swaps it in at the start of a later frame. A newer request
 * replaces an older one together with its delay.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/content/Content.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct SceneState {
    std::string current;
    std::optional<std::string> requested;
    int framesToWait = 0;
    Event<const std::string&> changed;
};

void Request(const std::string& name, int framesToWait) {
    SceneState& state = RunWide<SceneState>();
    state.requested = name;
    state.framesToWait = framesToWait;
}

} // namespace

void Scenes::Load(const std::string& name) {
    Request(name, 0);
}

void Scenes::LoadDeferred(const std::string& name) {
    Request(name, 1);
}

bool Scenes::IsLoadPending() {
    return RunWide<SceneState>().requested.has_value();
}

const std::string& Scenes::CurrentName() {
    return RunWide<SceneState>().current;
}

bool Scenes::IsUnloading() {
    return World::Current().IsUnloading();
}

Event<const std::string&>& Scenes::Changed() {
    return RunWide<SceneState>().changed;
}

void Scenes::LoadRequested() {
    SceneState& state = RunWide<SceneState>();
    // A deferred request starts at 1: the first call lowers it to 0 and returns, and the second
    // loads.
    if (!state.requested || state.framesToWait-- > 0) {
        return;
    }
    // The request is taken out first, so a scene that fails is not tried again every frame, and
    // hooks can request another.
    const std::string name = *std::exchange(state.requested, std::nullopt);
    Guarded([&] {
        // Built before the old scene is unloaded, so that an exception here leaves the old one in
        // place.
        std::unique_ptr<Object> scene = Content::Current().BuildScene(name);
        World::Current().UnloadScene();
        RunWide<Scheduler>().Sweep();
        state.current = name;
        World::Current().Enter(std::move(scene), nullptr);
        state.changed.Raise(name);
    });
}

} // namespace Engine
