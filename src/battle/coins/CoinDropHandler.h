#pragma once

#include "battle/coins/CoinController.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova {

/// Makes the enemy on its object drop a coin when it dies.
class CoinDropHandler final : public Component {
public:
    /// Makes the coin, which stays hidden until then.
    Ref<CoinController> Bind(const Template<CoinController>& coinTemplate);

private:
    void DropCoin();

    Ref<CoinController> _coin;
    Ref<Enemy::EnemyBehaviour> _enemyBehaviour;
};

} // namespace Tarnwick::Brennova
