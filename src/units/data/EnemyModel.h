#pragma once

#include "units/data/UnitModel.h"

namespace Tarnwick::Brennova::Enemy::Data {

class EnemyModel;

/// An enemy at one level.
struct EnemyLevelData : UnitLevelData {
    MovingStrategySO* BasicMovingStrategy = nullptr;

    void Describe(Fields& fields);
    void Check() const;
};

/// One type of enemy.
class EnemyDefinition final : public UnitDefinition {
public:
    bool WalksBetweenAttacks() const { return _walksBetweenAttacks; }
    bool IsBoss() const { return _isBoss; }

    /// Throws when there is no row for that level.
    std::shared_ptr<EnemyModel> GetEnemyModelOfLevel(int level) const;

    void Describe(Fields& fields) override;

private:
    bool _walksBetweenAttacks = false;
    bool _isBoss = false;
    std::vector<EnemyLevelData> _enemyLevelData;
};

/// The model of one enemy.
class EnemyModel final : public UnitModel {
public:
    std::string EnemyTypeId;
    bool IsBoss;
    MovingStrategySO* MovingStrategy;

    EnemyModel(const EnemyDefinition& definition, const EnemyLevelData& row);

    bool WalksBetweenAttacks() const override { return _walksBetweenAttacks; }
    Character::Data::AttackRangeType AttackRangeType() const override;

private:
    bool _walksBetweenAttacks;
};

} // namespace Tarnwick::Brennova::Enemy::Data
