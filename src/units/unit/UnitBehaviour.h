/*
 * Declares the base on which concrete units are built. A derived class calls SetModel and then
 * BuildCombat before combat starts, and supplies the dodge roll, the guard trigger and the attack
 * sound key. OnUpdate drives the state machine, while other agents hit, heal and stun the unit
 * through its interfaces. HP lives in the model's stat, so it can't be read or changed before
 * SetModel.
 */
#pragma once

#include "units/combat/DefenseConfig.h"
#include "units/combat/States.h"
#include "units/data/UnitModel.h"
#include "units/feedback/CombatSoundManager.h"
#include "units/feedback/EffectController.h"
#include "units/feedback/SkeletonAnimController.h"
#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// All that fighters and enemies share: the cycle of waiting, searching and attacking, and taking hits until death.
class UnitBehaviour : public Component, public ICombatAgent, public IAffectable, public IApplyStun {
public:
    Ref<Object> SceneObject() const final { return GetObject(); }
    CharacterStat& GetStat() final { return _model->Stat(); }
    ICombatAgentModel& GetModel() final { return *_model; }
    Template<Projectile> GetProjectile() const final { return _model->Projectile; }

    float HP() const { return _model->Stat().Health; }
    void SetHP(float hp);
    /// Raises only the quiet notice.
    void ChangeHPWithoutFiringEvent(float diff);
    bool IsDead() const final { return _isDead; }
    const IState* CurrentState() const { return _combatStateMachine.CurrentState().get(); }

    void StartCombat() override;
    void StopCombat() override;
    GuardResult TakeDamage(HitAttempt attempt, Ref<ICombatAgent> instigator) final;
    void OnHit(const GuardResult& result) final;
    void Heal(float healingAmount, Ref<ICombatAgent> instigator) override;
    void OnTargeting() final {}
    void OnAttackStarted() override;
    void ShowEffect(const Template<>& effect) final;
    void ApplyStun(float duration) override;
    /// Forgets the targets of the next attack.
    virtual void Clear() { _currentTargets.clear(); }

    void Describe(Fields& fields) override;

protected:
    using TriggerType = Skill::TriggerType;

    explicit UnitBehaviour(Core::CombatSoundClass soundClass) : _soundClass(soundClass) {}

    void SetModel(std::shared_ptr<UnitModel> model);
    /// Builds the strategies, states and skills. `idleController` is the one told each time the unit turns idle.
    void BuildCombat(Ref<SkeletonAnimController> idleController);

    // Asked once at the start of each TakeDamage; true turns the hit into a dodge with no damage.
    virtual bool RollDodge() = 0;
    // Names the trigger that runs once the damage is worked out but HP is still untouched.
    virtual TriggerType GuardTrigger(HitType hit) const = 0;
    virtual const char* AttackSoundKey() const = 0;
    // Stores the targets and enters the attacking state, so an override that wants the attack to
    // happen has to call this one.
    virtual void TargetsAcquired(const Targets& targets);
    virtual void StunEnd() { ChangeToIdle(); }

    void ChangeToIdle() { _combatStateMachine.ChangeState(_idleState); }
    // Makes a new state for each stun, with the animator of that moment, unlike the states that
    // BuildCombat makes once and reuses.
    void ChangeToStun() { _combatStateMachine.ChangeState(std::make_shared<StunState>(_animController)); }
    void Die();
    /// Announces the death and takes the unit off the field, leaving its death effect or animation to play out.
    void LeaveField(bool keepsEffectRotation);

    void SetSkillParameter(std::string_view key, const Skill::SkillParameter& value);
    void ExecuteSkill(TriggerType trigger);
    void DeregisterFromSoundManagerOnce();

    std::shared_ptr<UnitModel> _model;
    // Not owned. While it is null, a default DefenseConfig works out the damage.
    const DefenseConfig* _defenseConfig = nullptr;
    Ref<Object> _visual;
    // Null when the visual has no skeleton animator, and again after LeaveField, so check it
    // before use.
    Ref<SkeletonAnimController> _animController;
    StateMachine _combatStateMachine;
    std::unique_ptr<ITargetingStrategy> _targetingStrategy;
    // Read by both canAttack and the regeneration loop: lowering it holds back the next search and
    // ends the healing.
    bool _isInCombat = false;

private:
    void OnUpdate() final { _combatStateMachine.Update(); }

    float ClampedHP(float hp) const { return glm::clamp(hp, 0.0f, _model->Stat().MaxHP); }
    float CalculateDamage(const HitAttempt& attempt);
    void ShowDodge() const;
    Routine HPRegeneration();
    void RegisterToSoundManager();
    void PlayAttackSound();

    Ref<EffectController> _effectController;
    Template<> _dodgeEffect;
    std::unique_ptr<IEffectStrategy> _attackStrategy;
    std::shared_ptr<IState> _idleState;
    std::shared_ptr<IState> _targetingState;
    std::shared_ptr<IState> _attackingState;
    Targets _currentTargets;
    std::vector<std::shared_ptr<Skill::Skill>> _skills;
    RoutineHandle _regeneration;
    Core::CombatSoundClass _soundClass;
    // The target last registered with the sound manager; 0 means none.
    int _previousTargetId = 0;
    bool _isInCoolDown = false;
    bool _isDead = false;
};

} // namespace Tarnwick::Brennova::UnitBehavior
