#pragma once

#include "units/targeting/Targeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// Nobody, at once: the rule of a unit that never fights.
class TargetingInactive final : public Targeting {
public:
    void StartTargeting(TargetsCallback targetsAcquired) override { targetsAcquired({}); }
    void StopTargeting() override {}
};
struct TargetingInactiveSO final : TargetingAsset<TargetingInactive> {};

/// Base of the two rules of skills that do not search, and always name their user as the target.
class UserTargeting : public Editable, public ITargetingStrategy {
public:
    Ref<Object> CurrentTargetTransform() const final { return _user; }
    bool HasTarget() const final { return true; }

    ITargetingStrategy& SetUser(Ref<Object> user) final {
        _user = user;
        return *this;
    }
    ITargetingStrategy& SetStat(Ref<CharacterStat> /*stat*/) final { return *this; }
    void SetLayer(LayerMask /*layers*/) final {}
    void StopTargeting() final {}

protected:
    Ref<Object> _user;
};

/// The user itself, at once.
class TargetingSelf final : public UserTargeting {
public:
    void StartTargeting(TargetsCallback targetsAcquired) override {
        const Ref<ICombatAgent> self = _user ? _user->Get<ICombatAgent>() : nullptr;
        targetsAcquired(self ? Targets{self} : Targets{});
    }
};

/// Nobody, at once.
class TargetingNone final : public UserTargeting {
public:
    void StartTargeting(TargetsCallback targetsAcquired) override { targetsAcquired({}); }
};

} // namespace Tarnwick::Brennova::UnitBehavior
