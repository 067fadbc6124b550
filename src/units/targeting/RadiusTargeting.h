#pragma once

#include "units/targeting/RankedTargeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// The nearest first, within the user's range or a range of its own.
class TargetingClosestWithinRadius final : public RankedTargeting {
public:
    explicit TargetingClosestWithinRadius(float range = 0, bool useUserRange = false)
        : RankedTargeting(SquaredDistance, Direction::Ascending), _range(range), _useUserRange(useUserRange) {}

    void Describe(Fields& fields) override;

private:
    float Radius() const override { return _useUserRange ? UserRange() : _range; }
    Colliders Query(Vec2 center, float radius) const override;

    float _range;
    bool _useUserRange;
};

/// Its strategies follow the unit's range.
class TargetingClosestWithinRadiusSO final : public TargetingAsset<TargetingClosestWithinRadius> {
public:
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override {
        return Make(actor, actor.GetStat().TargetingRange, true);
    }
};

/// The farthest first.
struct TargetingFarthestInRange final : RankedTargeting {
    TargetingFarthestInRange() : RankedTargeting(SquaredDistance, Direction::Descending) {}
};
struct TargetingFarthestInRangeSO final : TargetingAsset<TargetingFarthestInRange> {};

/// The hardest hitter first.
struct TargetingHighestAttackDamageInRange final : RankedTargeting {
    TargetingHighestAttackDamageInRange()
        : RankedTargeting(BaseStat<&CharacterStat::AttackDamage>, Direction::Descending) {}
};
struct TargetingHighestAttackDamageInRangeSO final : TargetingAsset<TargetingHighestAttackDamageInRange> {};

/// The weakest hitter first.
struct TargetingLowestAttackDamageInRange final : RankedTargeting {
    TargetingLowestAttackDamageInRange()
        : RankedTargeting(BaseStat<&CharacterStat::AttackDamage>, Direction::Ascending) {}
};
struct TargetingLowestAttackDamageInRangeSO final : TargetingAsset<TargetingLowestAttackDamageInRange> {};

/// The sturdiest first, however wounded.
struct TargetingHighestHPInRange final : RankedTargeting {
    TargetingHighestHPInRange() : RankedTargeting(BaseStat<&CharacterStat::MaxHP>, Direction::Descending) {}
};
struct TargetingHighestHPInRangeSO final : TargetingAsset<TargetingHighestHPInRange> {};

/// The frailest first, however fresh.
struct TargetingLowestHPInRange final : RankedTargeting {
    TargetingLowestHPInRange() : RankedTargeting(BaseStat<&CharacterStat::MaxHP>, Direction::Ascending) {}
};
struct TargetingLowestHPInRangeSO final : TargetingAsset<TargetingLowestHPInRange> {};

/// The fastest first.
struct TargetingHighestMovementSpeedInRange final : RankedTargeting {
    TargetingHighestMovementSpeedInRange()
        : RankedTargeting(BaseStat<&CharacterStat::MovementSpeed>, Direction::Descending) {}
};
struct TargetingHighestMovementSpeedInRangeSO final : TargetingAsset<TargetingHighestMovementSpeedInRange> {};

/// The slowest first.
struct TargetingLowestMovementSpeedInRange final : RankedTargeting {
    TargetingLowestMovementSpeedInRange()
        : RankedTargeting(BaseStat<&CharacterStat::MovementSpeed>, Direction::Ascending) {}
};
struct TargetingLowestMovementSpeedInRangeSO final : TargetingAsset<TargetingLowestMovementSpeedInRange> {};

/// Everybody in range, unranked. It takes aim in one frame and looks in the next, so it never answers at once,
/// and it stays silent while nobody is there.
class TargetingAllWithinRadius final : public PollingTargeting {
public:
    void StartTargeting(TargetsCallback targetsAcquired) override;

private:
    Routine Search(TargetsCallback targetsAcquired);
};
struct TargetingAllWithinRadiusSO final : TargetingAsset<TargetingAllWithinRadius> {};

} // namespace Tarnwick::Brennova::UnitBehavior
