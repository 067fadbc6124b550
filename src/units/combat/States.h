#pragma once

#include "units/combat/StateMachine.h"
#include "units/combat/Strategies.h"

namespace Tarnwick::Brennova {

class SkeletonAnimController;

/// Stunned or fleeing: the unit neither searches nor attacks.
class StunState final : public IState {
public:
    explicit StunState(Ref<SkeletonAnimController> animController) : _animController(animController) {}

    void Enter() override;

private:
    Ref<SkeletonAnimController> _animController;
};

} // namespace Tarnwick::Brennova

namespace Tarnwick::Brennova::UnitBehavior {

/// Waits for the condition, then runs the action.
class IdleState final : public IState {
public:
    IdleState(std::function<bool()> condition, Callback action, Ref<SkeletonAnimController> animController = {})
        : _condition(std::move(condition)), _action(std::move(action)), _animController(animController) {}

    void Enter() override;
    void Update() override;

private:
    std::function<bool()> _condition;
    Callback _action;
    Ref<SkeletonAnimController> _animController;
};

/// Searches for as long as it lasts.
class TargetingState final : public IState {
public:
    TargetingState(ITargetingStrategy& targeting, ICombatAgent& user, TargetsCallback targetsAcquired)
        : _targetingBehavior(targeting), _user(user), _targetsAcquiredAction(std::move(targetsAcquired)) {}

    void Enter() override;
    void Exit() override { _targetingBehavior.StopTargeting(); }

private:
    ITargetingStrategy& _targetingBehavior;
    ICombatAgent& _user;
    TargetsCallback _targetsAcquiredAction;
};

/// Lasts for one attack.
class AttackingState final : public IState {
public:
    AttackingState(Ref<SkeletonAnimController> animController, IEffectStrategy& attack, ICombatAgent& attacker,
                   std::function<Targets()> targetLoader, Callback endOfAttack)
        : _animController(animController), _attackStrategy(attack), _attacker(attacker),
          _targetLoaderDelegate(std::move(targetLoader)), _endOfAttackAction(std::move(endOfAttack)) {}

    void Enter() override;
    void Exit() override;

private:
    Ref<SkeletonAnimController> _animController;
    IEffectStrategy& _attackStrategy;
    ICombatAgent& _attacker;
    std::function<Targets()> _targetLoaderDelegate;
    Callback _endOfAttackAction;
};

/// The end of a unit.
class DeathState final : public IState {
public:
    explicit DeathState(ICombatAgent& user) : _user(user) {}

    void Enter() override { _user.OnDeath(); }
    bool IsFinal() const override { return true; }

private:
    ICombatAgent& _user;
};

/// How long a swing or a wind-up takes. A unit that walks between attacks spends the other half of its time walking.
inline float AttackDuration(float attackSpeed, bool walksBetweenAttacks) {
    return 1 / (walksBetweenAttacks ? 2 * attackSpeed : attackSpeed);
}

} // namespace Tarnwick::Brennova::UnitBehavior
