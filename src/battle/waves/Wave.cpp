/*
 * Carries a wave's enemies from creation to the last death. Begin sizes a grid above the board,
 * places the enemies in it and gives some of them coins. Progress, which needs those enemies,
 * starts them fighting and listens for deaths. Each death removes one enemy from the list, and the
 * last raises Finished.
 */
#include "battle/waves/Wave.h"

#include "battle/coins/CoinDropHandler.h"

namespace Tarnwick::Brennova::Stage {

Grid GridAboveBoard(const GridRepository& board, int rows, Vec2 offset) {
    const Vec2 topLeft = board.OriginPosition + Vec2(0, board.CellSize * board.ColumnLenght);
    return {board.ColumnLenght, rows, board.CellSize, topLeft + offset};
}

void Wave::Create() {
    CreateGrid();
    for (const EnemyInfo& info : EnemyInfos()) {
        const Ref<Object> enemy = _config.EnemyRepo->CreateEnemyObject(info.Id, info.Level)->GetObject();
        enemy->SetPosition(_grid->GetCellCenterPosition(info.Position.x, info.Position.y));
        _enemies.push_back(enemy);
    }
    HandOutCoins();
}

void Wave::CreateGrid() {
    int rows = 0;
    for (const EnemyInfo& info : EnemyInfos()) {
        // Rows count from 0, so a highest row of 2 needs a grid of 3.
        rows = std::max(rows, info.Position.y + 1);
    }
    _grid = GridAboveBoard(*_config.GridConfig, rows, _config.WaveGridOffset);
}

void Wave::HandOutCoins() {
    _coinList.clear();
    // Both calls below share this iterator, so single coins go on where the packs stopped. With
    // ten enemies, 3 packs and 5 singles, the last three get packs, the five before them singles
    // and the first two nothing.
    auto enemy = _enemies.rbegin();
    const auto handOut = [&](const Template<CoinController>& coin, int amount) {
        for (; amount > 0 && enemy != _enemies.rend(); --amount, ++enemy) {
            _coinList.push_back((*enemy)->Add<CoinDropHandler>()->Bind(coin));
        }
    };
    handOut(_waveConfig.PackCoinTemplate, _waveConfig.PackCoinAmount);
    handOut(_waveConfig.SingleCoinTemplate, _waveConfig.SingleCoinAmount);
}

void Wave::Progress() {
    // Loops over a copy, since a death removes its enemy from _enemies.
    for (const Ref<Object> enemy : std::vector(_enemies)) {
        const Ref<ICombatAgent> agent = enemy->Get<ICombatAgent>();
        agent->StartCombat();
        agent->UnitDied.Subscribe(this, [this, enemy, agent] {
            agent->UnitDied.Unsubscribe(this);
            RemoveEnemy(enemy);
        });
    }
}

void Wave::RemoveEnemy(Ref<Object> enemy) {
    std::erase(_enemies, enemy);
    if (_enemies.empty()) {
        Finished.Raise();
    }
}

void Wave::End() {
    for (const Ref<Object> enemy : std::vector(_enemies)) {
        // One that has died since an earlier End is still listed.
        if (const Ref<ICombatAgent> agent = enemy ? enemy->Get<ICombatAgent>() : nullptr) {
            agent->StopCombat();
            // Drops all the subscribers, not only this wave.
            agent->UnitDied.Clear();
        }
    }
}

} // namespace Tarnwick::Brennova::Stage
