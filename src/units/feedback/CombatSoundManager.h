#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/util/Singleton.h"

namespace Engine {
class Label;
}

namespace Tarnwick::Brennova::Core {

/// Which side started a fight.
enum class CombatSoundClass { None, CharBattle, EnemyBattle };

/// Lets only a few fights of each side be heard at a time; the others wait their turn. Ids are instance ids.
class CombatSoundManager final : public Singleton<CombatSoundManager> {
public:
    void RegisterBattle(CombatSoundClass soundClass, int attackerId, int targetId);
    void DeregisterBattle(CombatSoundClass soundClass, int attackerId);
    /// Frees the attacker's place for the fight that has waited longest.
    void RemoveBattle(CombatSoundClass soundClass, int attackerId);

    // The fights that are heard: the target of each attacker.
    const std::map<int, int>& CurrentCharBattles() const { return _sides.at(CombatSoundClass::CharBattle).sounding; }
    const std::map<int, int>& CurrentEnemyBattles() const { return _sides.at(CombatSoundClass::EnemyBattle).sounding; }
    bool IsHeard(int attackerId) const;
    void PlayAttackSound(const std::string& attackSoundKey, int attackerId) const;

    void Describe(Fields& fields) override;

private:
    struct Side {
        int cap = 0;
        std::map<int, int> sounding;
        std::deque<std::pair<int, int>> waiting;

        bool HasRoom() const { return std::ssize(sounding) < cap; }
    };

    void OnCreate() override;

    Ref<Label> _debugText1;
    Ref<Label> _debugText2;
    int _charBattleCap = 3;
    int _enemyBattleCap = 3;
    std::map<CombatSoundClass, Side> _sides;
};

} // namespace Tarnwick::Brennova::Core
