/*
 * Gives battle tests a field built from the game's own content. A test places units and perhaps a
 * wall, starts the fighting with StartAll or with StartCombat on single units, and lets time pass
 * before it looks at health and positions. The wall and the test share wallHealth.
 */
#pragma once

#include <algorithm>

#include "support/GameTest.h"
#include "units/repo/CharacterRepo.h"
#include "units/repo/EnemyRepo.h"
#include "units/wall/PlayerWall.h"

namespace Tarnwick::Brennova {

using Character::CharacterBehaviour;
using Enemy::EnemyBehaviour;

/// Puts the game's own fighters, enemies and wall on an empty field.
class BattlefieldTest : public GameTest {
protected:
    static Character::Repo::CharacterRepo& Characters() {
        return LoadAsset<Character::Repo::CharacterRepo>("units/characters");
    }
    static Enemy::Repo::EnemyRepo& Enemies() { return LoadAsset<Enemy::Repo::EnemyRepo>("units/enemies"); }

    static Ref<CharacterBehaviour> AddFighter(const std::string& type, Vec2 position, int level = 1) {
        return Characters().CreateCharacterObject(*Characters().GetCharacterModel(type, level), position);
    }

    static Ref<EnemyBehaviour> AddEnemy(const std::string& type, Vec2 position, int level = 1) {
        const Ref<EnemyBehaviour> enemy = Enemies().CreateEnemyObject(type, level);
        enemy->GetObject()->SetPosition(position);
        return enemy;
    }

    Ref<Object> AddWall() {
        // Spawned inactive so that Init hands over the health before the wall becomes active.
        const Ref<Object> wall = Spawn("{from: units/wall, active: false}");
        wall->Get<Player::PlayerWall>()->Init(wallHealth);
        wall->SetActive(true);
        return wall;
    }

    // Reaches only the units in the scene now; one added later needs its own StartCombat.
    static void StartAll() {
        for (const Ref<ICombatAgent>& unit : FindAllInScene<ICombatAgent>()) {
            unit->StartCombat();
        }
    }

    static void Wound(Ref<ICombatAgent> unit, float damage) {
        unit->TakeDamage(HitAttempt::Create(damage, AttackType::Pure), nullptr);
    }

    static bool IsStunned(Ref<UnitBehaviour> unit) { return dynamic_cast<const StunState*>(unit->CurrentState()); }

    /// How far up the screen it moves in that time.
    float Travel(Ref<ICombatAgent> unit, float seconds) {
        const float start = unit->SceneObject()->Position().y;
        Play(seconds);
        // Reads the unit again, so it has to survive the time. Walking down from 6.5 to 5.6 gives
        // -0.9.
        return unit->SceneObject()->Position().y - start;
    }

    /// The end of each curse is logged as an error.
    void ExpectOnlyCurseEnds() { EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("3. Att: "))); }

    // Damage to the wall shows here, and SetValue mends it between rounds.
    Player::Health wallHealth{100, 100, 30};
};

} // namespace Tarnwick::Brennova
