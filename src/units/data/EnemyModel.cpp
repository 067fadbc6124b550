/*
 * Describes and checks enemy level rows, and builds an enemy's model from the row that matches a
 * level exactly. The row adds a way of walking to what every unit has, and the model carries it
 * along with the type's own traits.
 */
#include "units/data/EnemyModel.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Brennova::Enemy::Data {

void EnemyLevelData::Describe(Fields& fields) {
    UnitLevelData::Describe(fields);
    fields("BasicMovingStrategy", BasicMovingStrategy);
}

void EnemyLevelData::Check() const {
    UnitLevelData::Check();
    if (!BasicMovingStrategy) {
        throw std::invalid_argument("needs a BasicMovingStrategy");
    }
}

std::shared_ptr<EnemyModel> EnemyDefinition::GetEnemyModelOfLevel(int level) const {
    const auto row = std::ranges::find(_enemyLevelData, level, &EnemyLevelData::Level);
    // No nearest row stands in here, unlike for fighters: with rows 1 and 2, asking for 3 throws.
    if (row == _enemyLevelData.end()) {
        throw std::out_of_range(fmt::format("{} has no level {}", TypeId(), level));
    }
    return std::make_shared<EnemyModel>(*this, *row);
}

void EnemyDefinition::Describe(Fields& fields) {
    UnitDefinition::Describe(fields);
    fields("_enemyTypeId", _typeId)("_walksBetweenAttacks", _walksBetweenAttacks)("_isBoss", _isBoss);
    fields("_enemyLevelData", _enemyLevelData);
}

EnemyModel::EnemyModel(const EnemyDefinition& definition, const EnemyLevelData& row)
    : UnitModel(definition, row), EnemyTypeId(definition.TypeId()), IsBoss(definition.IsBoss()),
      MovingStrategy(row.BasicMovingStrategy), _walksBetweenAttacks(definition.WalksBetweenAttacks()) {}

AttackRangeType EnemyModel::AttackRangeType() const {
    using enum Character::Data::AttackRangeType;
    // Enemies have no middle class: a base range of 1.9 is Melee and 2 is already Ranged.
    return Stat().TargetingRange < 2 ? Melee : Ranged;
}

} // namespace Tarnwick::Brennova::Enemy::Data
