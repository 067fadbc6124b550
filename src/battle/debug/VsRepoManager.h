#pragma once

#include "units/repo/CharacterRepo.h"
#include "units/repo/EnemyRepo.h"

namespace Tarnwick::Brennova {

/// Puts units that fight at once into a sandbox.
class vsRepoManager final : public Component {
public:
    // clang-format off
    enum class EnemyEnums {
        None, Goblin, GoblinArcher, Kobold, DragonPriest, GoblinShaman, Sphinx, Minotaur, MushroomTroll
    };
    enum class CharacterEnums {
        None, Achilles, BabyWiz, Leonid, Odysseus, Oracle, Werecheetah, Werebear, Anubis, Horus, Sleric
    };
    // clang-format on

    // Without a place, they use the manager's own. `None` makes nothing.
    Ref<Object> CreateCharacter(CharacterEnums selection, Ref<Object> pos);
    Ref<Object> CreateEnemy(EnemyEnums selection, Ref<Object> pos);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::map<EnemyEnums, std::string> enemyDict;
    std::map<CharacterEnums, std::string> charDict;
    int Charlevel = 1;
    int EnemyLevel = 1;
    Ref<Object> CharacterSpawn;
    Ref<Object> EnemySpawn;
    Enemy::Repo::EnemyRepo* enemyRepo = nullptr;
    Character::Repo::CharacterRepo* characterRepo = nullptr;
};

} // namespace Tarnwick::Brennova
