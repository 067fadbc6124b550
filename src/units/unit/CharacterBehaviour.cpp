/*
 * Drives a player's fighter through setup, combat, healing, death and victory. StartCombat, Heal
 * and OnAttackStarted run the shared UnitBehaviour step first and then add their own. Facing runs
 * apart from them in one routine, which follows the targeting strategy frame by frame and turns
 * the visual, not the object itself.
 */
#include "units/unit/CharacterBehaviour.h"

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Character {

void CharacterBehaviour::Init(std::shared_ptr<CharacterModel> model, const DefenseConfig* defenseConfig) {
    // Stored first, so that it is in place while the other overload builds the combat parts.
    _defenseConfig = defenseConfig;
    Init(std::move(model));
}

void CharacterBehaviour::Init(std::shared_ptr<CharacterModel> model) {
    SetModel(std::move(model));
    if (_animController) {
        _animController->PlayDrop();
    }
    BuildCombat(_animController);
}

void CharacterBehaviour::StartCombat() {
    UnitBehaviour::StartCombat();
    // The routine has no end of its own and goes on after a fight, so a second start must not add
    // another.
    if (!_facing.IsRunning()) {
        _facing = StartRoutine(FaceTarget());
    }
}

void CharacterBehaviour::Heal(float healingAmount, Ref<ICombatAgent> instigator) {
    // Read before the base call heals; the skill runs after it and so meets the new value.
    const float oldHp = HP();
    UnitBehaviour::Heal(healingAmount, instigator);
    ExecuteSkill(TriggerType::GetHealed);
    Log::Info("[INFO] Healed: Old:{}{} New :{} Amount : {}", oldHp, GetObject()->Name(), HP(),
              GetStat().HealingMultiplier * healingAmount);
}

void CharacterBehaviour::OnAttackStarted() {
    UnitBehaviour::OnAttackStarted();
    Log::Info("{} | Attack started. Time: {} | Delay: {}", GetObject()->Name(), static_cast<float>(Time::Now()),
              1 / _model->ModifiedStat().AttackSpeed);
}

void CharacterBehaviour::OnDeath() {
    DeregisterFromSoundManagerOnce();
    ExecuteSkill(TriggerType::Death);
    LeaveField(false);
}

void CharacterBehaviour::OnWin() {
    // Without an animation controller the first child stays visible too.
    if (_animController) {
        _animController->PlayWin();
        GetObject()->Child(0)->SetActive(false);
    }
}

Skill::TriggerType CharacterBehaviour::GuardTrigger(HitType hit) const {
    return hit == HitType::Critical ? TriggerType::CritGuard : TriggerType::Guard;
}

const char* CharacterBehaviour::AttackSoundKey() const {
    return _model->AttackRangeType() == AttackRangeType::Melee ? "UnitMelee" : "UnitRanged";
}

Routine CharacterBehaviour::FaceTarget() {
    Tween turningBack;
    while (true) {
        if (_isInCombat && _targetingStrategy->HasTarget()) {
            // The target object may be gone while HasTarget still holds; the visual then keeps its
            // last angle.
            if (const Ref<Object> target = _targetingStrategy->CurrentTargetTransform()) {
                TurnTowards(target->Position());
            }
        } else if (!turningBack.IsAlive() && AngleBetween(_visual->Rotation(), 0) != 0) {
            // Started once and left to run, since a tween begun anew in each frame would stay in
            // its slow first part.
            turningBack = Tweens::Rotate(_visual, 0, PerSecond{GetStat().RotationSpeed}).SetEase(Ease::InOutQuad);
        }
        co_await NextFrame();
    }
}

void CharacterBehaviour::TurnTowards(Vec2 point) {
    const Vec2 offset = point - GetObject()->Position();
    // Angle 0 points along +y, and the minus makes a point to the right, at offset (1, 0), give
    // -90.
    const float wanted = -glm::degrees(std::atan2(offset.x, offset.y));
    const float current = glm::mod(_visual->Rotation(), 360.0f);
    // Also keeps the share below from dividing by zero.
    if (wanted == current) {
        return;
    }
    // The share goes by the raw difference, so a turn across the seam at 0 degrees eases in rather than snaps.
    const float share = Time::Delta() * GetStat().RotationSpeed / std::abs(wanted - current);
    // The cap prevents an overshoot. With 90 degrees to go, a speed of 180 and a frame of 0.02 s,
    // the share is 3.6 / 90 = 0.04, a turn of 3.6 degrees.
    _visual->SetRotation(current + AngleBetween(current, wanted) * std::min(share, 1.0f));
}

} // namespace Tarnwick::Brennova::Character
