#pragma once

#include "units/data/EnemyModel.h"
#include "units/unit/ScaledStat.h"
#include "units/unit/UnitBehaviour.h"

namespace Tarnwick::Brennova::Enemy {

/// An enemy. It walks towards the wall and fights on the way; if it gets there, it damages the wall and dies.
class EnemyBehaviour final : public UnitBehaviour, public ICombatAgentOf<EnemyModel> {
public:
    /// From the start of a fear until one frame after its end.
    bool IsFeared = false;

    EnemyBehaviour() : UnitBehaviour(Core::CombatSoundClass::EnemyBattle) {}

    void Init(std::shared_ptr<EnemyModel> model, const DefenseConfig* defenseConfig);
    void Init(std::shared_ptr<EnemyModel> model) override;

    EnemyModel& GetEnemyModel() const { return static_cast<EnemyModel&>(*_model); }

    void StartCombat() override;
    void StopCombat() override;
    void OnAttackStarted() override;
    void OnAttackEnded() override;
    void OnDeath() override;
    void Clear() override;

    void ApplyStun(float duration) override;
    /// It stops fighting and runs back. A fear neither extends nor restarts one that is running.
    void ApplyFear(float duration);
    /// The percentage is a factor: 0.5 halves the speed.
    void ApplySlow(float slowPercentage, float duration);
    /// The percentage is a factor: 0.5 halves the damage.
    void ApplyCurse(float damageReducePercentage, float duration);

private:
    void OnCollisionEnter(Ref<Collider> other) override;

    bool RollDodge() override { return GetStat().DodgeChance > Random::Range(0, 1000); }
    TriggerType GuardTrigger(HitType /*hit*/) const override { return TriggerType::Guard; }
    const char* AttackSoundKey() const override;
    void TargetsAcquired(const Targets& targets) override;
    void StunEnd() override;

    bool CanWalk() const { return _isInCombat && !_isStunned && !IsFeared && !IsDead(); }
    void Walk();
    void Halt();
    void RenewWalk();
    Routine Flee(float duration);
    void LogMove(std::string_view what) const;

    std::unique_ptr<IMovingStrategy> _movingStrategy;
    ScaledStat _slows;
    ScaledStat _curses;
    bool _standsToAttack = false;
    bool _isStunned = false;
    bool _isFleeing = false;
};

} // namespace Tarnwick::Brennova::Enemy
