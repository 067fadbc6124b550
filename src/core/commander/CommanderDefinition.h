#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/graphics/Sprite.h"

namespace Tarnwick::Brennova {
class SpellDefinitionSO;
}

namespace Tarnwick::Brennova::Commander::Data {

using SpellList = std::vector<ForwardAsset<SpellDefinitionSO>>;

/// The price of leaving a level.
class CommanderUpgradeCost {
public:
    CommanderUpgradeCost() = default;
    CommanderUpgradeCost(float gold, int shards) : goldCost(gold), shardCost(shards) {}

    float GoldCost() const { return goldCost; }
    int ShardCost() const { return shardCost; }

    void Describe(Fields& fields) { fields("goldCost", goldCost)("shardCost", shardCost); }

private:
    float goldCost = 0;
    int shardCost = 0;
};

/// One level of a commander.
class CommanderLevelData {
public:
    int Level() const { return _level; }
    const SpellList& Spells() const { return _spells; }
    const CommanderUpgradeCost& UpgradeCost() const { return _upgradeCost; }

    void Describe(Fields& fields) { fields("_level", _level)("_spells", _spells)("_upgradeCost", _upgradeCost); }

private:
    int _level = 1;
    SpellList _spells;
    CommanderUpgradeCost _upgradeCost;
};

/// A hero whose spells the player casts. Its shards are the wallet's currency of the same id.
class CommanderDefinition final : public Asset {
public:
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const Template<>& CombatVisual() const { return _combatVisual; }
    Sprite UIVisual() const { return _uiVisual; }
    Sprite UIBackground() const { return _uiBackground; }
    Sprite UIPortrait() const { return _uiPortrait; }
    int UnlockShardCost() const { return _unlockShardCost; }

    const std::vector<CommanderLevelData>& LevelData() const { return _levelData; }
    /// A level without a row gets the nearest.
    const CommanderLevelData& GetLevelData(int level) const;
    bool HasLevel(int level) const { return GetLevelData(level).Level() == level; }
    /// The lowest and the highest level that has a row.
    std::pair<int, int> LevelSpan() const;
    /// Whether a commander at that level can still be levelled up.
    bool HasLevelAfter(int level) const { return HasLevel(GetLevelData(level).Level() + 1); }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    std::string _id;
    std::string _name;
    Template<> _combatVisual;
    Sprite _uiVisual;
    Sprite _uiBackground;
    Sprite _uiPortrait;
    std::vector<CommanderLevelData> _levelData;
    int _unlockShardCost = 0;
};

/// A commander at one level.
class CommanderModel : public Tracked {
public:
    Template<> CombatVisual;
    Sprite UIVisual;
    Sprite UIPortrait;

    CommanderModel(const CommanderDefinition& definition, int level);

    const std::string& Id() const { return _definition->Id(); }
    const std::string& Name() const { return _definition->Name(); }
    int Level() const { return _row->Level(); }
    const SpellList& Spells() const { return _row->Spells(); }

private:
    const CommanderDefinition* _definition;
    const CommanderLevelData* _row;
};

} // namespace Tarnwick::Brennova::Commander::Data
