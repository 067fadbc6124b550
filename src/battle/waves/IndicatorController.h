#pragma once

#include <map>
#include <vector>

#include "battle/waves/StageConfig.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova::Stage {

/// A tint and the share at which it applies.
struct ColorConfig {
    Engine::Color Color;
    float Percentage = 0;

    void Describe(Fields& fields) { fields("Color", Color)("Percentage", Percentage); }
};

/// The two looks of a column's marker.
struct IndicatorConfig {
    Template<> StandardTemplate;
    Template<> BossTemplate;
    std::vector<Stage::ColorConfig> ColorConfig;

    void Describe(Fields& fields);
};

/// Where the row of markers lies.
struct GridConfig {
    GridRepository* Config = nullptr;
    /// From the board's top left corner.
    Vec2 Offset{0};

    void Describe(Fields& fields) { fields("Config", Config)("Offset", Offset); }
};

/// The look and the place of the column markers.
class IndicatorConfigSO final : public Asset {
public:
    Stage::IndicatorConfig IndicatorConfig;
    Stage::GridConfig GridConfig;

    void Describe(Fields& fields) override { fields("IndicatorConfig", IndicatorConfig)("GridConfig", GridConfig); }
};

/// Marks the board columns down which a wave will come, and those with a boss.
class IndicatorController final : public Tracked {
public:
    IndicatorController(const IndicatorConfigSO& config, Enemy::Repo::EnemyRepo& enemyRepo);

    void Show(const std::vector<EnemyInfo>& infos);
    void Hide();
    /// The columns that are marked now, from the left.
    std::vector<int> IndicatorColumnList() const;

private:
    struct Indicator {
        Ref<Object> object;
        Template<> look;
    };

    /// Replaces the column's marker, if it has one.
    void Create(int column, const Template<>& look);

    Grid _grid;
    const IndicatorConfigSO& _config;
    Enemy::Repo::EnemyRepo& _enemyRepo;
    std::map<int, Indicator> _indicators;
};

} // namespace Tarnwick::Brennova::Stage
