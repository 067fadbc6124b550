/*
 * Rations attack sounds by keeping, for each side, a capped map of heard fights and a queue behind
 * it. Registering puts a fight in one or the other, and removing a heard fight moves the front of
 * the queue up. A sound plays only for an attacker in either map.
 */
#include "units/feedback/CombatSoundManager.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Core {

void CombatSoundManager::Describe(Fields& fields) {
    fields("debugText1", _debugText1)("debugText2", _debugText2);
    fields("charBattleCap", _charBattleCap)("enemyBattleCap", _enemyBattleCap);
}

void CombatSoundManager::OnCreate() {
    if (ClaimInstance()) {
        // These two lines also create the entries. Other access goes through at(), which throws
        // for None.
        _sides[CombatSoundClass::CharBattle].cap = _charBattleCap;
        _sides[CombatSoundClass::EnemyBattle].cap = _enemyBattleCap;
    }
}

void CombatSoundManager::RegisterBattle(CombatSoundClass soundClass, int attackerId, int targetId) {
    // Keeps one fight per attacker. With three places full and D waiting, A registering again
    // gives its place to D and joins the queue.
    DeregisterBattle(soundClass, attackerId);
    Side& side = _sides.at(soundClass);
    if (side.HasRoom()) {
        side.sounding.emplace(attackerId, targetId);
    } else {
        side.waiting.emplace_back(attackerId, targetId);
    }
}

void CombatSoundManager::DeregisterBattle(CombatSoundClass soundClass, int attackerId) {
    Side& side = _sides.at(soundClass);
    if (side.sounding.contains(attackerId)) {
        RemoveBattle(soundClass, attackerId);
    } else {
        std::erase_if(side.waiting, [&](const auto& fight) { return fight.first == attackerId; });
    }
}

void CombatSoundManager::RemoveBattle(CombatSoundClass soundClass, int attackerId) {
    Side& side = _sides.at(soundClass);
    side.sounding.erase(attackerId);
    // The room is tested because erase does nothing for an attacker that is not heard.
    if (side.HasRoom() && !side.waiting.empty()) {
        side.sounding.insert(side.waiting.front());
        side.waiting.pop_front();
    }
}

bool CombatSoundManager::IsHeard(int attackerId) const {
    return CurrentCharBattles().contains(attackerId) || CurrentEnemyBattles().contains(attackerId);
}

void CombatSoundManager::PlayAttackSound(const std::string& attackSoundKey, int attackerId) const {
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && IsHeard(attackerId)) {
        sounds->PlayIndependentSoundItem(attackSoundKey);
    }
}

} // namespace Tarnwick::Brennova::Core
