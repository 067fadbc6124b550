/*
 * Keeps at most one marker object per board column and reuses it from wave to wave. Show works out
 * which columns are needed and which look each one takes, and calls Create only where the look
 * differs. Hide switches markers off but leaves them in the map, ready for the next Show.
 */
#include "battle/waves/IndicatorController.h"

#include "battle/waves/Wave.h"

namespace Tarnwick::Brennova::Stage {

void IndicatorConfig::Describe(Fields& fields) {
    fields("StandardTemplate", StandardTemplate)("BossTemplate", BossTemplate)("ColorConfig", ColorConfig);
}

IndicatorController::IndicatorController(const IndicatorConfigSO& config, Enemy::Repo::EnemyRepo& enemyRepo)
    : _grid(GridAboveBoard(*config.GridConfig.Config, 1, config.GridConfig.Offset)), _config(config),
      _enemyRepo(enemyRepo) {}

// Only switches markers on: those from an earlier call stay visible until Hide.
void IndicatorController::Show(const std::vector<EnemyInfo>& infos) {
    std::map<int, bool> hasBossByColumn;
    for (const EnemyInfo& info : infos) {
        // A new column starts at false, and one boss among its enemies is enough to turn it true.
        hasBossByColumn[info.Position.x] |= _enemyRepo.GetEnemyDefinition(info.Id).IsBoss();
    }
    const IndicatorConfig& looks = _config.IndicatorConfig;
    for (const auto& [column, hasBoss] : hasBossByColumn) {
        const Template<>& look = hasBoss ? looks.BossTemplate : looks.StandardTemplate;
        // For a column not seen before, the lookup adds an entry with an empty look, which leads
        // to Create.
        if (_indicators[column].look != look) {
            Create(column, look);
        }
        _indicators[column].object->SetActive(true);
    }
}

void IndicatorController::Create(int column, const Template<>& look) {
    Indicator& indicator = _indicators[column];
    if (indicator.object) {
        indicator.object->Destroy();
    }
    indicator = {Instantiate(look, nullptr, _grid.GetCellCenterPosition(column, 0)), look};
}

void IndicatorController::Hide() {
    for (const auto& [column, indicator] : _indicators) {
        indicator.object->SetActive(false);
    }
}

std::vector<int> IndicatorController::IndicatorColumnList() const {
    std::vector<int> columns;
    for (const auto& [column, indicator] : _indicators) {
        if (indicator.object->IsActiveInHierarchy()) {
            columns.push_back(column);
        }
    }
    return columns;
}

} // namespace Tarnwick::Brennova::Stage
