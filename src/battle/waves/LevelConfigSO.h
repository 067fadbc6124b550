#pragma once

#include <map>
#include <memory>

#include "battle/waves/StageConfig.h"
#include "core/level/LevelInfoSO.h"

namespace Tarnwick::Brennova::Stage {

/// What every wave starts from, so that each needs to say only what is its own.
class WaveBasis final : public Asset, public CombatConfig {
public:
    /// The letters that stand for each type of enemy in a formation.
    std::map<std::string, std::string> Legend;

    void Describe(Fields& fields) override;
    void Check() const override { SpawnConfig.Check(); }
};

/// A level's waves in order, read from the notation of content/reference/waves.md.
class CombatList : public std::vector<CombatConfigSO*> {
public:
    void Read(const Node& node, const Reader& reader);

private:
    std::vector<std::shared_ptr<CombatConfigSO>> _owned;
};

/// How a level is fought: its mana and its waves.
class LevelConfigSO final : public Asset, public Brennova::Level::Data::IWaveList {
public:
    Stage::LevelConfig LevelConfig;
    CombatList Combats;

    int WaveCount() const override { return static_cast<int>(Combats.size()); }

    void Describe(Fields& fields) override { fields("LevelConfig", LevelConfig)("Combats", Combats); }
    void Check() const override;
};

} // namespace Tarnwick::Brennova::Stage
