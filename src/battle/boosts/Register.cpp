/*
 * Adds the boosts' types to the registry handed down by RegisterBattle: the manager with its
 * configuration, the views and controls for picking, and the boost kinds together with the
 * collider of the forest trap.
 */
#include "battle/boosts/Register.h"

#include "battle/boosts/RoguelikeManager.h"
#include "battle/boosts/kinds/BoardBoosts.h"
#include "battle/boosts/kinds/EfficentSupply.h"
#include "battle/boosts/kinds/ForestTrap.h"
#include "battle/boosts/kinds/StatBoosts.h"
#include "battle/boosts/kinds/WallBoosts.h"
#include "battle/boosts/pick/Peeker.h"

namespace Tarnwick::Brennova {

void RegisterBoosts(Registry& registry) {
    registry.Add<RoguelikeManager, RogueLikeConfigSO>();
    registry.Add<RogueLikeView, RoguelikeItemView, Peeker, ButtonWithDownUpEvents>();
    registry.Add<RL_AttackSpeedBoostSO, RL_DamageBoostSO, RL_RangeBoostSO, RL_EfficentSupplySO, RL_GridHeallSO>();
    registry.Add<RL_ReactiveArmorSO, RL_RepairWallSO, RL_RockWallSO, RL_ForestTrapSO, ForestTrapCollider>();
}

} // namespace Tarnwick::Brennova
