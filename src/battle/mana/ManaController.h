#pragma once

#include "battle/mana/Mana.h"

namespace Tarnwick::Brennova::Stage {

/// The battle's economy: mana climbs towards a soft cap during combat, the cap rises with each won wave, and the
/// seconds left of a wave's mastery time are paid out as extra mana for the next.
class ManaController : public Tracked {
public:
    /// The mana stays the caller's own.
    explicit ManaController(Player::Mana& mana);

    Player::Mana& Mana() const { return *_mana; }
    /// The soft cap now in force.
    float DefaultSoftCap() const { return _defaultSoftCap; }

    /// Also fills the mana to the new cap.
    ManaController& SoftCap(float value);
    ManaController& ManaIncrease(float value);
    ManaController& Mastery(float value);

    void ResetMana(float value) { _mana->ResetMana(value); }
    void ResetMana() { ResetMana(_defaultSoftCap); }
    void IncreaseSoftCap();
    void ApplyMastery();

    void StartManaRegen();
    void StopManaRegen();
    void StartMastery();
    void StartMasteryInner(float interval);
    void StopMastery();

    /// Between these two, both clocks start a fresh tick at each change of the game speed.
    void AddEvents();
    void RemoveEvents();

private:
    void OnTimeScaleValueChanged(float value);
    void Schedule(const char* id, float gameSeconds, std::function<void()> tick);

    Ref<Player::Mana> _mana;
    float _defaultSoftCap = 0;
    float _defaultManaIncrease = 0;
    float _defaultMasteryTime = 0;
    float _masteryTime = 0;
};

} // namespace Tarnwick::Brennova::Stage
