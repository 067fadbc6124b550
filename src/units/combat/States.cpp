/*
 * Carries out what a unit does in each state by driving the animation, strategy and agent that the
 * state was given. Callbacks passed in at construction decide what comes next.
 */
#include "units/combat/States.h"

#include "units/feedback/SkeletonAnimController.h"

namespace Tarnwick::Brennova {

void StunState::Enter() {
    if (_animController) {
        _animController->PlayIdle();
    }
}

} // namespace Tarnwick::Brennova

namespace Tarnwick::Brennova::UnitBehavior {

void IdleState::Enter() {
    if (_animController) {
        _animController->PlayIdle();
    }
    // Tests the condition at once, so a wait that is already over does not last until the next
    // Update.
    Update();
}

void IdleState::Update() {
    if (_condition()) {
        _action();
    }
}

void TargetingState::Enter() {
    _user.OnTargeting();
    _targetingBehavior.StartTargeting(_targetsAcquiredAction);
}

void AttackingState::Enter() {
    ICombatAgentModel& model = _attacker.GetModel();
    // An attack speed of 2 gives 0.5, or 0.25 for a unit that walks between attacks.
    const float duration = AttackDuration(model.ModifiedStat().AttackSpeed, model.WalksBetweenAttacks());
    if (_animController) {
        _animController->PlayAttack(duration);
    }
    _attacker.OnAttackStarted();
    _attackStrategy.StartEffect(_attacker.SceneObject(), _targetLoaderDelegate(), _endOfAttackAction);
}

void AttackingState::Exit() {
    _attacker.OnAttackEnded();
    _attackStrategy.StopEffect(_attacker.SceneObject(), {});
}

} // namespace Tarnwick::Brennova::UnitBehavior
