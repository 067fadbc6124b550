/*
 * Hands the registry nine types in three calls: the chest screen with its manager and test, the
 * item views, and the stream types with the reward checker.
 */
#include "meta/chests/Register.h"

#include "meta/chests/ChestOpeningTest.h"
#include "meta/chests/ChestOpeningView.h"
#include "meta/streams/CombatRewardChecker.h"

namespace Tarnwick::Brennova {

void RegisterChests(Engine::Registry& registry) {
    using namespace Main::UI;
    registry.Add<ChestOpeningManager, ChestOpeningView, ChestOpeningTest>();
    registry.Add<ChestOpeningItemView, ChestOpeningShardItemView, ChestOpeningShardBigItemView>();
    registry.Add<RewardStreamController, ItemStreamTweener, CombatRewardChecker>();
}

} // namespace Tarnwick::Brennova
