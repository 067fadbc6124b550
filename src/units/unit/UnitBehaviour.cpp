/*
 * Runs a unit's fight. SetModel puts the visual in place, BuildCombat makes the strategies, the
 * lasting states and the skills, and StartCombat sends the state machine searching. Targets found
 * arrive in TargetsAcquired, which stores them and enters the attacking state; when the attack
 * ends the machine turns back to idle, which is given canAttack and search for the next round.
 * Hits come in through TakeDamage, where skills can act between the damage formula and the loss of
 * HP. At zero HP Die enters a death state, and LeaveField takes the object away.
 */
#include "units/unit/UnitBehaviour.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Tarnwick::Brennova::UnitBehavior {

using Core::CombatSoundManager;

namespace {

constexpr float DeathEffectSeconds = 0.7f;
constexpr float DodgeEffectSeconds = 0.5f;

} // namespace

void UnitBehaviour::Describe(Fields& fields) {
    fields("_effectController", _effectController)("_visual", _visual)("_dodgeEffect", _dodgeEffect);
}

// Without a prefab the visual already held in `_visual` stays in use. One of the two has to be
// there, as the lookups below go through it in either case.
void UnitBehaviour::SetModel(std::shared_ptr<UnitModel> model) {
    _currentTargets.clear();
    _model = std::move(model);
    if (_model->VisualPrefab) {
        _visual = Instantiate(_model->VisualPrefab, GetObject());
    }
    _animController = _visual->GetBelow<SkeletonAnimController>();
    if (const Ref<SpriteRenderer> picture = _animController ? nullptr : _visual->GetBelow<SpriteRenderer>()) {
        picture->sprite = _model->Sprite;
    }
}

// Call it after SetModel: it reads the model and hands the current animator to the attacking
// state. The strategies come first because two of the states are built from references to them.
void UnitBehaviour::BuildCombat(Ref<SkeletonAnimController> idleController) {
    _targetingStrategy = _model->BasicTargetingStrategy()->GetStrategy(*this);
    _targetingStrategy->TargetNotFound.Subscribe(this, &UnitBehaviour::DeregisterFromSoundManagerOnce);
    _attackStrategy = _model->BasicAttackStrategy()->GetStrategy(*this);
    _attackStrategy->Executed.Subscribe(this, &UnitBehaviour::PlayAttackSound);

    const auto canAttack = [this] { return _isInCombat && !_isInCoolDown; };
    const auto search = [this] { _combatStateMachine.ChangeState(_targetingState); };
    const auto attack = [this](const Targets& targets) { TargetsAcquired(targets); };
    const auto currentTargets = [this] { return _currentTargets; };
    // A stun, a stop or a death may have changed the state before the attack reports its end.
    // Without the check that late report would pull the unit back to idle.
    const auto endAttack = [this] {
        if (_combatStateMachine.CurrentState() == _attackingState) {
            ChangeToIdle();
        }
    };
    _idleState = std::make_shared<IdleState>(canAttack, search, idleController);
    _targetingState = std::make_shared<TargetingState>(*_targetingStrategy, *this, attack);
    _attackingState =
        std::make_shared<AttackingState>(_animController, *_attackStrategy, *this, currentTargets, endAttack);
    ChangeToIdle();

    _skills.clear();
    for (Skill::Skill* skill : _model->Skills) {
        _skills.push_back(skill->Prototype());
    }
}

// StopCombat only lowers the flag, so an old regeneration may still be waiting out its second when
// combat starts again. Stopping it first keeps two loops from healing side by side.
void UnitBehaviour::StartCombat() {
    _isInCombat = true;
    _regeneration.Stop();
    _regeneration = StartRoutine(HPRegeneration());
    // Changing to the search that is under way would only end it.
    if (_combatStateMachine.CurrentState() != _targetingState) {
        _combatStateMachine.ChangeState(_targetingState);
    }
}

void UnitBehaviour::StopCombat() {
    _isInCombat = false;
    DeregisterFromSoundManagerOnce();
    ChangeToIdle();
}

void UnitBehaviour::TargetsAcquired(const Targets& targets) {
    _currentTargets = targets;
    _combatStateMachine.ChangeState(_attackingState);
    // A melee blow has landed by now, and may have ended the wave or been paid back with death.
    if (!_currentTargets.empty() && _isInCombat && !_isDead) {
        RegisterToSoundManager();
    }
}

// The pause is 1 / AttackSpeed seconds: a speed of 2 gives 0.5 seconds, a speed of 0.5 gives 2. A
// speed that changes during the pause counts from the next attack.
void UnitBehaviour::OnAttackStarted() {
    _isInCoolDown = true;
    StartDelayed(Seconds(1 / _model->ModifiedStat().AttackSpeed), [this] { _isInCoolDown = false; });
}

// A dodge ends the call before any skill hears of the hit. With 30 HP left and a damage of 50 the
// clamp gives exactly 0, so the hit is fatal, and the result still reports the full 50.
GuardResult UnitBehaviour::TakeDamage(HitAttempt attempt, Ref<ICombatAgent> instigator) {
    if (RollDodge()) {
        ShowDodge();
        return {0, GuardType::Dodge, HitType::Normal, this};
    }
    // Shared with the skills, which may soften it.
    const auto hit = std::make_shared<HitAttempt>(attempt);
    hit->Damage = CalculateDamage(attempt);
    SetSkillParameter("HitAttempt", hit);
    SetSkillParameter("AttackTarget", instigator);
    // Has to run after the parameters are set and before HP is taken: a change to hit->Damage here
    // alters both the loss and the reported result.
    ExecuteSkill(GuardTrigger(hit->Type));

    SetHP(ClampedHP(HP() - hit->Damage));
    const bool isFatal = HP() == 0;
    if (isFatal) {
        Die();
    } else if (_animController) {
        _animController->PlayHit();
    }
    ExecuteSkill(hit->Type == HitType::Critical ? TriggerType::TakeCritHit : TriggerType::TakeHit);
    return {hit->Damage, isFatal ? GuardType::Execute : GuardType::FullHit, hit->Type, this};
}

// Not through the effect controller, where it would take the place of a stun's or a burn's icon.
void UnitBehaviour::ShowDodge() const {
    if (_dodgeEffect) {
        Instantiate(_dodgeEffect, GetObject())->Destroy(DodgeEffectSeconds);
    }
}

float UnitBehaviour::CalculateDamage(const HitAttempt& attempt) {
    const CharacterStat& stat = _model->ModifiedStat();
    return _defenseConfig ? _defenseConfig->CalculateDamage(attempt, stat)
                          : DefenseConfig().CalculateDamage(attempt, stat);
}

void UnitBehaviour::OnHit(const GuardResult& result) {
    SetSkillParameter("GuardResult", result);
    SetSkillParameter("GuardTarget", Ref<ICombatAgent>(this));
    switch (result.Type) {
    // TakeDamage reports a fatal critical hit as Execute, so it runs Kill and not HitCrit.
    case GuardType::Execute:
        return ExecuteSkill(TriggerType::Kill);
    case GuardType::Dodge:
        return ExecuteSkill(TriggerType::Dodge);
    case GuardType::FullHit:
        return ExecuteSkill(result.HitType == HitType::Critical ? TriggerType::HitCrit : TriggerType::Hit);
    }
}

void UnitBehaviour::Heal(float healingAmount, Ref<ICombatAgent> /*instigator*/) {
    // Skills still fire on a killing hit, and one of them may heal.
    if (!_isDead) {
        SetHP(ClampedHP(HP() + GetStat().HealingMultiplier * healingAmount));
    }
}

void UnitBehaviour::SetHP(float hp) {
    GetStat().Health = hp;
    HPChanged.Raise(hp, GetStat().MaxHP);
}

void UnitBehaviour::ChangeHPWithoutFiringEvent(float diff) {
    GetStat().Health = ClampedHP(HP() + diff);
    QuietHPChanged.Raise(HP(), GetStat().MaxHP);
}

// The first gain comes a second after the start. The flag is read again after each wait, so a
// stopped fight ends the loop at its next wake-up, without a further gain.
Routine UnitBehaviour::HPRegeneration() {
    co_await Seconds(1);
    while (_isInCombat) {
        ChangeHPWithoutFiringEvent(GetStat().HpRegeneration);
        co_await Seconds(1);
    }
}

void UnitBehaviour::ShowEffect(const Template<>& effect) {
    if (_effectController) {
        _effectController->Show(effect);
    }
}

void UnitBehaviour::ApplyStun(float duration) {
    ChangeToStun();
    Log::Info("[INFO] Stunned: {}", GetObject()->Name());
    StartDelayed(Seconds(duration), [this] { StunEnd(); });
}

void UnitBehaviour::Die() {
    if (!std::exchange(_isDead, true)) {
        _combatStateMachine.ChangeState(std::make_shared<DeathState>(*this));
    }
}

// UnitDied is raised while the object and its visual are still in place. The visual is then
// detached, so that it can outlast the object destroyed at the end.
void UnitBehaviour::LeaveField(bool keepsEffectRotation) {
    _isDead = true;
    UnitDied.Raise();

    const Ref<Object> visual = _visual;
    visual->SetParent(nullptr);
    if (const Template<>& effectTemplate = _model->DeathPrefab) {
        const Ref<Object> effect = Instantiate(effectTemplate, nullptr, GetObject()->Position());
        effect->SetRotation(keepsEffectRotation ? effectTemplate.Prototype()->LocalRotation() : 0);
        effect->Destroy(DeathEffectSeconds);
        visual->Destroy();
    } else if (_animController) {
        // Captures the visual itself and not `this`, because the unit is gone by the time the
        // animation ends.
        _animController->PlayDeath([visual] { visual->Destroy(); });
    } else {
        visual->Destroy();
    }
    // The visual is on its own from here: nothing may interrupt its last animation.
    _animController = nullptr;
    GetObject()->Destroy();
}

void UnitBehaviour::SetSkillParameter(std::string_view key, const Skill::SkillParameter& value) {
    for (const auto& skill : _skills) {
        skill->Behaviour.AddParamater(key, value);
    }
}

void UnitBehaviour::ExecuteSkill(TriggerType trigger) {
    for (const auto& skill : _skills) {
        skill->Execute(trigger, this);
    }
}

void UnitBehaviour::RegisterToSoundManager() {
    const Ref<Object> target = _targetingStrategy->CurrentTargetTransform();
    if (!target || target->InstanceId() == _previousTargetId) {
        return;
    }
    _previousTargetId = target->InstanceId();
    if (const auto limiter = CombatSoundManager::Instance()) {
        limiter->RegisterBattle(_soundClass, GetObject()->InstanceId(), _previousTargetId);
    }
}

void UnitBehaviour::DeregisterFromSoundManagerOnce() {
    const auto limiter = CombatSoundManager::Instance();
    // The exchange stands first so that the id is reset even without a manager. A second call then
    // finds 0 and does nothing.
    if (std::exchange(_previousTargetId, 0) != 0 && limiter) {
        limiter->DeregisterBattle(_soundClass, GetObject()->InstanceId());
    }
}

void UnitBehaviour::PlayAttackSound() {
    if (const auto limiter = CombatSoundManager::Instance()) {
        limiter->PlayAttackSound(AttackSoundKey(), GetObject()->InstanceId());
    }
}

} // namespace Tarnwick::Brennova::UnitBehavior
