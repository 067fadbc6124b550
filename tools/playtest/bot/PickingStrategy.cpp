/*
 * Scores the boost cards on offer by what they would do for the board now, then taps one to suit
 * the style: the highest score, the lowest for OnlyStart, or a random card for Careless. The
 * scores share one rough unit, so that stat boosts, wall repairs, healing and obstacles can be
 * compared.
 */
#include "playtest/bot/PickingStrategy.h"

#include <algorithm>

#include "battle/boosts/kinds/BoardBoosts.h"
#include "battle/boosts/kinds/ForestTrap.h"
#include "battle/boosts/kinds/StatBoosts.h"
#include "battle/boosts/kinds/WallBoosts.h"
#include "battle/boosts/pick/RogueLikeView.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

/// How many whole fighters' worth of hit points the board has lost.
float Wounds() {
    float wounds = 0;
    for (const auto& fighter : FindAllInScene<Character::CharacterBehaviour>()) {
        // A fighter at 30 of 120 hit points adds 0.75, an unhurt one nothing.
        wounds += 1 - fighter->HP() / fighter->GetStat().MaxHP;
    }
    return wounds;
}

/// Counted in fighters who would hit harder.
float UseOf(Ref<RoguelikeItemView> card) {
    const IRogueLikeData* const boost = card->Data().DataBehavior.get();
    if (const auto* stat = dynamic_cast<const RL_StatBoostBehavior*>(boost)) {
        // With five placed fighters a range boost scores 3 and another stat boost 5.
        const float each = dynamic_cast<const RL_RangeBoostBehavior*>(boost) ? 0.6f : 1;
        return each * static_cast<float>(stat->PlacedFighters().size());
    }
    if (const auto* mason = dynamic_cast<const RL_WallBoostBehavior*>(boost)) {
        const float damage = 1 - mason->Wall().CurrentHealth() / mason->Wall().MaxHealth();
        // At half health a repair scores 10.5 and another wall boost 4.5; with an intact wall both
        // fall to 0.5.
        return 0.5f + damage * (dynamic_cast<const RL_RepairWallBoostBehavior*>(boost) ? 20 : 8);
    }
    if (dynamic_cast<const RL_GridHealBehavior*>(boost)) {
        return 2 * Wounds();
    }
    const bool holdsEnemiesUp =
        dynamic_cast<const RL_RockWallBehavior*>(boost) || dynamic_cast<const RL_ForestTrapBehavior*>(boost);
    return holdsEnemiesUp ? 4.5f : 1.5f;
}

} // namespace

bool PickingStrategy::IsInCharge() const {
    return static_cast<bool>(FindInScene<RogueLikeView>());
}

Routine PickingStrategy::Move() {
    const auto cards = FindAllInScene<RoguelikeItemView>();
    // One card out of reach ends the move without a choice, and the next move looks again.
    if (!std::ranges::all_of(cards, Sight::IsTappable, &Component::GetObject)) {
        co_return;
    }
    const auto [least, most] = std::ranges::minmax(cards, {}, UseOf);
    Ref<RoguelikeItemView> choice = Style() == PlayStyle::OnlyStart ? least : most;
    if (Style() == PlayStyle::Careless) {
        choice = cards[Dice().Range(0, static_cast<int>(cards.size()))];
    }
    co_await Gestures::Tap(choice->GetObject());
}

} // namespace Tarnwick::Brennova
