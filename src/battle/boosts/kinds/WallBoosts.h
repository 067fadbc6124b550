/*
 * Declares two boosts for the wall, one that changes its regeneration and one that repairs it.
 * Their common base fetches the wall's health from the blackboard and keeps the amount, so each
 * behaviour adds just its effect and, for the repair, a condition. Each asset reads its amount
 * under its own field name and passes it to its behaviour in Init.
 */
#pragma once

#include "battle/boosts/RogueLikeDataSO.h"
#include "units/wall/Health.h"

namespace Tarnwick::Brennova {

/// A boost that does the wall some hit points of good.
class RL_WallBoostBehavior : public Tracked, public IRogueLikeData {
public:
    RL_WallBoostBehavior(float healAmount, StrategyConsistentData& consistentData) : _healAmount(healAmount) {
        consistentData.Fetch(this, "WallHealth", _health);
    }

    // Read access for callers; the wall must have been found on the blackboard, since the
    // reference is followed untested.
    const Player::Health& Wall() const { return *_health; }

protected:
    // Its use depends on the subclass: a change to the regeneration rate in one, hit points given
    // at once in the other.
    float _healAmount;
    Ref<Player::Health> _health;
};

/// The wall regains more after every won wave.
class RL_ReactiveArmorBehavior final : public RL_WallBoostBehavior {
public:
    using RL_WallBoostBehavior::RL_WallBoostBehavior;

    // Leaves current health as it is. It has no condition of its own, so it can be offered while
    // the wall is whole.
    void Execute() override { _health->UpdateRagenRate(_healAmount); }
};

/// Mends a damaged wall at once.
class RL_RepairWallBoostBehavior final : public RL_WallBoostBehavior {
public:
    using RL_WallBoostBehavior::RL_WallBoostBehavior;

    void Execute() override { _health->UpdateHealth(_healAmount); }
    // A wall at 80 of 100 allows the offer, one at 100 of 100 does not. It is asked at each draw,
    // so the boost returns once the wall is damaged.
    bool CheckRequirements() override { return _health->CurrentHealth() < _health->MaxHealth(); }
};

class RL_ReactiveArmorSO final : public RogueLikeDataSO {
public:
    float HealAmount = 0;

    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return std::make_unique<RL_ReactiveArmorBehavior>(HealAmount, consistentData);
    }

    void Describe(Fields& fields) override {
        RogueLikeDataSO::Describe(fields);
        fields("HealAmount", HealAmount);
    }
};

class RL_RepairWallSO final : public RogueLikeDataSO {
public:
    float RepairAmount = 0;

    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return std::make_unique<RL_RepairWallBoostBehavior>(RepairAmount, consistentData);
    }

    void Describe(Fields& fields) override {
        // The base call keeps the common card fields, such as Weight and NextLevel, readable from
        // content.
        RogueLikeDataSO::Describe(fields);
        fields("RepairAmount", RepairAmount);
    }
};

} // namespace Tarnwick::Brennova
