/*
 * Creates one level 1 goblin at the start, then polls the keys on each update.
 */
#include "battle/debug/GameplayTest.h"

#include "engine/platform/Input.h"

namespace Tarnwick::Brennova {

void GameplayTest::Describe(Fields& fields) {
    fields("_enemyRepo", _enemyRepo)("_charContainer", _charContainer)("_enemyContainer", _enemyContainer);
    fields("_effectPrefabA", _effectPrefabA)("_effectPrefabB", _effectPrefabB);
}

void GameplayTest::OnStart() {
    enemyGo = _enemyRepo->CreateEnemyObject("GOBLIN", 1);
    // Among the fighters, so that Space leaves it standing.
    enemyGo->GetObject()->SetParent(_charContainer);
    enemyGo->GetObject()->SetPosition(_charContainer->Position());
}

void GameplayTest::OnUpdate() {
    if (Input::KeyUp(Key::Space)) {
        // Each loop looks for one type below one container; the goblin, an enemy below the
        // fighters' container, is matched by neither.
        for (const auto& enemy : _enemyContainer->GetAllBelow<Enemy::EnemyBehaviour>()) {
            enemy->StartCombat();
        }
        for (const auto& fighter : _charContainer->GetAllBelow<Character::CharacterBehaviour>()) {
            fighter->StartCombat();
        }
    }
    // A is tested first: when both keys are released in the same frame, only its effect is shown.
    if (Input::KeyUp(Key::A)) {
        enemyGo->ShowEffect(_effectPrefabA);
    } else if (Input::KeyUp(Key::B)) {
        enemyGo->ShowEffect(_effectPrefabB);
    }
}

} // namespace Tarnwick::Brennova
