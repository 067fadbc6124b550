#pragma once

#include "units/repo/DefinitionMap.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova::Enemy::Repo {

/// The types of enemy. Asking for a type or a level that it does not hold throws.
class EnemyRepo final : public Asset {
public:
    const std::map<std::string, EnemyDefinition*>& EnemyTypeDefinitionMap() { return _definitions.ById(); }
    EnemyDefinition& GetEnemyDefinition(const std::string& type) { return _definitions.At(type); }
    std::shared_ptr<EnemyModel> GetEnemyModel(const std::string& type, int level);

    /// The enemy waits far off the board until its wave places it.
    Ref<EnemyBehaviour> CreateEnemyObject(const std::string& type, int level);

    void Describe(Fields& fields) override;

private:
    DefenseConfigSO* _defenseConfigSO = nullptr;
    Template<EnemyBehaviour> _enemyPrefab;
    DefinitionMap<EnemyDefinition> _definitions;
    int _counter = 0;
};

} // namespace Tarnwick::Brennova::Enemy::Repo
