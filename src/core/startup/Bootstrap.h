#pragma once

#include "core/runtime/StrategyConsistentData.h"
#include "core/util/FieldMarkers.h"
#include "core/util/SerializedPair.h"

namespace Tarnwick::Brennova {

/// Clears what the last battle left behind, then sends the player to the first unfinished tutorial or to the menu.
class Bootstrap final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    const SceneAttribute& NextScene() const;

    /// The preference that a tutorial sets when it is finished, and its scene.
    PairList<std::string, SceneAttribute> ftueScenes;
    SceneAttribute mainSceneName;
    StrategyConsistentData* rogueLike_StrategyConsistentData = nullptr;
    StrategyConsistentData* grid_StrategyConsistentData = nullptr;
};

} // namespace Tarnwick::Brennova
