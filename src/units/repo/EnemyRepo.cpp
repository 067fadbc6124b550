/*
 * Makes enemies from content: the type id picks a definition, the level picks its model, and a new
 * object from the prefab is set up with that model.
 */
#include "units/repo/EnemyRepo.h"

namespace Tarnwick::Brennova::Enemy::Repo {

std::shared_ptr<EnemyModel> EnemyRepo::GetEnemyModel(const std::string& type, int level) {
    return GetEnemyDefinition(type).GetEnemyModelOfLevel(level);
}

Ref<EnemyBehaviour> EnemyRepo::CreateEnemyObject(const std::string& type, int level) {
    // Looked up first, so that an unknown type throws before an object exists.
    const auto model = GetEnemyModel(type, level);
    const Ref<EnemyBehaviour> enemy = Instantiate(_enemyPrefab, nullptr, Vec2(500, 500));
    enemy->GetObject()->SetName(fmt::format("{}_{}", type, _counter++));
    enemy->Init(model, _defenseConfigSO ? &_defenseConfigSO->Entity : nullptr);
    return enemy;
}

void EnemyRepo::Describe(Fields& fields) {
    fields("defenseConfigSO", _defenseConfigSO)("_enemyPrefab", _enemyPrefab)("_enemyDefinitions", _definitions.list);
}

} // namespace Tarnwick::Brennova::Enemy::Repo
