#pragma once

#include "units/data/CharacterModel.h"
#include "units/unit/UnitBehaviour.h"

namespace Tarnwick::Brennova::Character {

/// A fighter of the player. It holds its cell for the whole level and turns to face whom it fights.
class CharacterBehaviour final : public UnitBehaviour, public ICombatAgentOf<CharacterModel> {
public:
    CharacterBehaviour() : UnitBehaviour(Core::CombatSoundClass::CharBattle) {}

    void Init(std::shared_ptr<CharacterModel> model, const DefenseConfig* defenseConfig);
    void Init(std::shared_ptr<CharacterModel> model) override;

    CharacterModel& GetCharacterModel() const { return static_cast<CharacterModel&>(*_model); }

    void StartCombat() override;
    void Heal(float healingAmount, Ref<ICombatAgent> instigator) override;
    void OnAttackStarted() override;
    void OnAttackEnded() override { ExecuteSkill(TriggerType::Attack); }
    void OnDeath() override;
    /// Cheers, and hides its first child: the hit-point bar.
    void OnWin();

private:
    bool RollDodge() override { return Random::Value() < GetStat().DodgeChance; }
    TriggerType GuardTrigger(HitType hit) const override;
    const char* AttackSoundKey() const override;

    Routine FaceTarget();
    void TurnTowards(Vec2 point);

    RoutineHandle _facing;
};

} // namespace Tarnwick::Brennova::Character
