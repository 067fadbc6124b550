#pragma once

#include "units/repo/CharacterRepo.h"
#include "units/repo/EnemyRepo.h"

namespace Tarnwick::Brennova {

/// A test bench: A and B show a status effect on a goblin, and Space starts the units in the two containers.
class GameplayTest final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Enemy::Repo::EnemyRepo* _enemyRepo = nullptr;
    Ref<Object> _charContainer;
    Ref<Object> _enemyContainer;
    Template<> _effectPrefabA;
    Template<> _effectPrefabB;
    Ref<Enemy::EnemyBehaviour> enemyGo;
};

} // namespace Tarnwick::Brennova
