#pragma once

#include <optional>

#include "battle/boosts/RogueLikeDataSO.h"
#include "battle/hud/RefreshCardView.h"

namespace Tarnwick::Brennova {

/// Makes one refresh of the hand free before every wave.
class RL_EfficentSupplyBehavior final : public Tracked, public IRogueLikeData {
public:
    RL_EfficentSupplyBehavior(int minWaveCleared, StrategyConsistentData& consistentData);

    void Execute() override { _view->EnableEfficentSupplies(); }
    bool CheckRequirements() override;

private:
    void NoteWave(std::shared_ptr<int> count);

    Ref<Stage::UI::RefreshCardView> _view;
    int _minWaveCleared;
    std::optional<int> _currentWave;
    StrategyConsistentData* _consistentData;
};

class RL_EfficentSupplySO final : public RogueLikeDataSO {
public:
    /// It is offered from the pick after this wave on.
    int MinWaveCleared = 0;

    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return std::make_unique<RL_EfficentSupplyBehavior>(MinWaveCleared, consistentData);
    }

    void Describe(Fields& fields) override {
        RogueLikeDataSO::Describe(fields);
        fields("MinWaveCleared", MinWaveCleared);
    }
};

} // namespace Tarnwick::Brennova
