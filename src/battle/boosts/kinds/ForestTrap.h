#pragma once

#include "battle/boosts/RogueLikeDataSO.h"

namespace Tarnwick::Brennova {

/// Slows each enemy that steps into it for the rest of its life.
class ForestTrapCollider final : public Component {
public:
    /// A percentage: 25 leaves three quarters of the speed.
    void Init(float slowAmount) { _slowAmount = slowAmount; }

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    float _slowAmount = 0;
};

/// Lays the trap across the board's top row, in place of an earlier one.
class RL_ForestTrapBehavior final : public IRogueLikeData {
public:
    RL_ForestTrapBehavior(float slowPercentage, Template<ForestTrapCollider> prefab)
        : _slowPercentage(slowPercentage), _prefab(prefab) {}

    void Execute() override;

private:
    float _slowPercentage;
    Template<ForestTrapCollider> _prefab;
};

class RL_ForestTrapSO final : public RogueLikeDataSO {
public:
    float SlowDownPercentage = 0;
    Template<ForestTrapCollider> ColliderPrefab;

    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& /*consistentData*/) const override {
        return std::make_unique<RL_ForestTrapBehavior>(SlowDownPercentage, ColliderPrefab);
    }

    void Describe(Fields& fields) override;
};

} // namespace Tarnwick::Brennova
