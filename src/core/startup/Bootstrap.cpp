/*
 * Resets both strategy data objects and the analytics on creation, then waits TitleSeconds on
 * start and loads the next scene. That scene is chosen when the wait ends, not when it begins.
 */
#include "core/startup/Bootstrap.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "engine/platform/Preferences.h"

namespace Tarnwick::Brennova {

namespace {
constexpr float TitleSeconds = 0.6f;
}

void Bootstrap::Describe(Fields& fields) {
    fields("ftueScenes", ftueScenes)("mainSceneName", mainSceneName);
    fields("rogueLike_StrategyConsistentData", rogueLike_StrategyConsistentData);
    fields("grid_StrategyConsistentData", grid_StrategyConsistentData);
}

void Bootstrap::OnCreate() {
    rogueLike_StrategyConsistentData->ResetData();
    grid_StrategyConsistentData->ResetData();
    AnalyticsEventManager::ResetData();
}

void Bootstrap::OnStart() {
    StartDelayed(Seconds(TitleSeconds), [this] { Scenes::Load(NextScene()); });
}

// The order of ftueScenes decides: with the first preference at 1 and the second at 0, the second
// scene is returned.
const SceneAttribute& Bootstrap::NextScene() const {
    for (const auto& [preference, scene] : ftueScenes) {
        if (Preferences::GetInt(preference) == 0) {
            return scene;
        }
    }
    return mainSceneName;
}

} // namespace Tarnwick::Brennova
