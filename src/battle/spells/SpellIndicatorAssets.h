#pragma once

#include <memory>
#include <stdexcept>

#include "battle/spells/SpellIndicators.h"

namespace Tarnwick::Brennova {

/// Makes a spell's way of aiming.
class SpellIndicatorBaseSO : public Asset {
public:
    /// The blackboard on which the grids are published.
    StrategyConsistentData* GridData = nullptr;

    virtual std::unique_ptr<IIndicatorBehavior> GetIndicatorBehavior() const = 0;

    void Describe(Fields& fields) override { fields("GridData", GridData); }
    void Check() const override {
        if (!GridData) {
            throw std::invalid_argument("GridData is not set");
        }
    }
};

/// Makes a behaviour that needs nothing but its grid.
template <class Behavior> class PlainIndicatorSO : public SpellIndicatorBaseSO {
public:
    std::unique_ptr<IIndicatorBehavior> GetIndicatorBehavior() const override {
        return std::make_unique<Behavior>(*GridData);
    }
};

class SpellIndicatorBehavior_AreaTargetSO final : public PlainIndicatorSO<SpellIndicatorBehavior_AreaTarget> {};
class SpellIndicatorBehavior_SingleTargetSO final : public PlainIndicatorSO<SpellIndicatorBehavior_SingleTarget> {};
class SpellIndicatorBehavior_FullFieldSO final : public PlainIndicatorSO<SpellIndicatorBehavior_FullField> {};

/// Names the cell on which the tutorial's spell has to land.
class SpellIndicatorBehavior_SingleTargetSO_FTUE final : public SpellIndicatorBaseSO {
public:
    Vec2i TargetPos{0};

    std::unique_ptr<IIndicatorBehavior> GetIndicatorBehavior() const override {
        return std::make_unique<SpellIndicatorBehavior_SingleTarget_FTUE>(*GridData, TargetPos);
    }

    void Describe(Fields& fields) override {
        SpellIndicatorBaseSO::Describe(fields);
        fields("TargetPos", TargetPos);
    }
};

} // namespace Tarnwick::Brennova
