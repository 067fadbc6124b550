#pragma once

#include "core/runtime/StrategyConsistentData.h"
#include "units/targeting/Targeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// The fighters on the board's cells at fixed offsets from the user's. It looks once, and answers even with nobody.
class TargetingWithinGrid final : public Targeting {
public:
    explicit TargetingWithinGrid(std::span<const Vec2i> pattern = {}, const StrategyConsistentData* provider = nullptr)
        : _pattern(pattern), _provider(provider) {}

    void StartTargeting(TargetsCallback targetsAcquired) override;
    void StopTargeting() override {}

    std::span<const Vec2i> _pattern;

private:
    /// Nobody, when there is no board or the user is not on it.
    Targets Neighbours() const;

    const StrategyConsistentData* _provider;
};

/// Lends its pattern to its strategies.
class TargetingWithinGridSO final : public TargetingAsset<TargetingWithinGrid> {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override {
        return Make(actor, _pattern, _gridDataProvider);
    }

    std::vector<Vec2i> _pattern;

private:
    StrategyConsistentData* _gridDataProvider = nullptr;
};

} // namespace Tarnwick::Brennova::UnitBehavior
