/*
 * Ties one ready-made coin to one enemy's death event. Bind must run first, since DropCoin uses
 * the coin and the behaviour it stores.
 */
#include "battle/coins/CoinDropHandler.h"

namespace Tarnwick::Brennova {

Ref<CoinController> CoinDropHandler::Bind(const Template<CoinController>& coinTemplate) {
    _enemyBehaviour = GetObject()->Get<Enemy::EnemyBehaviour>();
    _enemyBehaviour->UnitDied.Subscribe(this, &CoinDropHandler::DropCoin);
    _coin = Instantiate(coinTemplate, nullptr, GetObject()->Position());
    _coin->GetObject()->SetActive(false);
    return _coin;
}

void CoinDropHandler::DropCoin() {
    _enemyBehaviour->UnitDied.Unsubscribe(this);
    // The enemy may have moved since Bind placed the coin.
    _coin->GetObject()->SetPosition(GetObject()->Position());
    _coin->GetObject()->SetActive(true);
    _coin->PlayDrop();
}

} // namespace Tarnwick::Brennova
