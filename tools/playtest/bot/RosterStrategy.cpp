/*
 * Works through the roster screens one touch at a time. RosterAdvice reads the fighters and the
 * wallet and names one errand: an unlock before a swap, a swap before an upgrade. NextStopOf turns
 * that errand and the screens now open into the object to touch, and Move taps it or drags the
 * list towards it. No errand is remembered between moves, so one that is done or can no longer be
 * paid for simply stops steering the next touch.
 */
#include "playtest/bot/RosterStrategy.h"

#include <cmath>

#include "engine/content/Content.h"
#include "meta/roster/CharacterDetailView.h"
#include "meta/roster/CharacterNavigationView.h"
#include "meta/roster/CharacterSelectionView.h"
#include "meta/roster/RosterView.h"
#include "meta/roster/Team.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

using Main::UI::CharacterDetailView;
using Main::UI::CharacterSelectionView;
using Main::UI::RosterView;

// Compared with a ratio of strengths: against a member of 100, a fighter of 110 stays out and one
// of 120 comes in.
constexpr float ClearlyStronger = 1.15f;
/// Long enough for a tab to come to rest, or for a swap to play out.
constexpr float RosterSettleSeconds = 0.6f;

/// The next thing worth doing in the roster.
struct RosterErrand {
    enum { None, Unlock, Swap, Upgrade } kind = None;
    std::string fighter = {};
    /// The member who leaves in a swap.
    std::string replaced = {};
};

/// What a player would make of the fighters and the wallet.
class RosterAdvice {
public:
    RosterErrand Errand() const {
        for (const CharacterStatus& status : _fighters.GetCharacterStatuses()) {
            // A fighter's cards lie in the wallet as a currency under the fighter's own id. Gold
            // plays no part in this test.
            if (!status.IsUnlocked && Balance(status.Id) >= Price(status, 0).CardCost) {
                return {RosterErrand::Unlock, status.Id};
            }
        }
        const RosterErrand swap = BestSwap();
        return swap.kind == RosterErrand::None ? CheapestUpgrade() : swap;
    }

private:
    float Balance(const std::string& id) const { return _wallet.GetCurrency(id).Value(); }
    const UpgradeCost& Price(const CharacterStatus& status, int level) const {
        return _fighters.GetCharacterUpgradeCost(status.Id).CostAt(level);
    }
    AttackRangeType Reach(const CharacterStatus& status) const {
        return _fighters.GetCharacterModel(status.Id, 1)->AttackRangeType();
    }

    /// At the level to which the wallet could bring the fighter now.
    float Strength(const CharacterStatus& status) const {
        int level = status.Level;
        UpgradeCost left{Balance(Main::Wallet::GoldId), Balance(status.Id)};
        // Spends a copy of the balances level by level. With cards enough, 100 gold and prices of
        // 40, 50 and 30, two levels are bought and the third breaks off before the level is
        // raised. The loop also ends where no further level is defined.
        for (; _fighters.GetCharacterDefinition(status.Id).GetLevelDefinition(level + 1); ++level) {
            left.GoldCost -= Price(status, level).GoldCost;
            left.CardCost -= Price(status, level).CardCost;
            if (left.GoldCost < 0 || left.CardCost < 0) {
                break;
            }
        }
        const CharacterStat stat = _fighters.GetCharacterModel(status.Id, level)->Stat();
        // The root keeps the ratio in proportion: twice the health and twice the damage make a
        // fighter twice as strong, not four times.
        return std::sqrt(stat.MaxHP * stat.AttackDamage * stat.AttackSpeed * stat.TargetingRange);
    }

    /// A fighter replaces only one of the same reach, so that the team stays mixed.
    RosterErrand BestSwap() const {
        RosterErrand best;
        // The bar starts at the threshold and rises with each better pair, so the largest gain
        // over the whole team wins, and the first among equals.
        float bestGain = ClearlyStronger;
        for (const CharacterStatus& member : Main::UI::TeamInSlotOrder(_fighters)) {
            for (const CharacterStatus& other : _fighters.GetCharacterStatuses()) {
                if (!other.IsUnlocked || other.IsSelected || Reach(other) != Reach(member)) {
                    continue;
                }
                if (const float gain = Strength(other) / Strength(member); gain > bestGain) {
                    bestGain = gain;
                    best = {RosterErrand::Swap, other.Id, member.Id};
                }
            }
        }
        return best;
    }

    RosterErrand CheapestUpgrade() const {
        std::vector<CharacterStatus> team = Main::UI::TeamInSlotOrder(_fighters);
        // Dropped before prices are compared, so that a cheap member who cannot be upgraded does
        // not hide a dearer one who can.
        std::erase_if(team,
                      [&](const auto& each) { return !Main::UI::CanUpgrade(_fighters, _wallet, each.Id, each.Level); });
        const auto cheapest =
            std::ranges::min_element(team, {}, [&](const auto& each) { return Price(each, each.Level).GoldCost; });
        return cheapest == team.end() ? RosterErrand{} : RosterErrand{RosterErrand::Upgrade, cheapest->Id};
    }

    Character::Repo::CharacterRepo& _fighters = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
    Main::Wallet::Wallet& _wallet = LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").Entity();
};

RosterErrand ErrandOf(PlayStyle style) {
    return style == PlayStyle::Sensible ? RosterAdvice().Errand() : RosterErrand{};
}

/// What to touch next. A card may first have to be scrolled into reach.
Ref<Object> NextStopOf(const RosterErrand& errand) {
    // The open screens tell how far the errand has come. An upgrade goes from the roster tab to
    // the fighter's card, on to the overlay's button and then to the button in the detail view. A
    // detail view or picker that does not serve the errand is closed first.
    if (const auto detail = FindInScene<CharacterDetailView>()) {
        const bool buys = errand.kind == RosterErrand::Upgrade && errand.fighter == detail->Id();
        return detail->GetObject()->Find(buys ? "Main/UpgradeButton" : "Main/CloseButton");
    }
    if (const auto picker = FindInScene<CharacterSelectionView>()) {
        const bool swaps = errand.kind == RosterErrand::Swap && errand.fighter == picker->Selected->Id();
        return swaps ? Sight::Find(errand.replaced) : picker->CloseButton->GetObject();
    }
    const auto roster = FindInScene<RosterView>();
    if (!roster) {
        return Sight::Find("RosterToggle");
    }
    // The roster unlocks only as it is shown.
    if (errand.kind == RosterErrand::Unlock) {
        // Going to the main tab lets a later move show the roster again.
        return Sight::Find("MainToggle");
    }
    const auto overlay = roster->GetObject()->GetBelow<Main::UI::CharacterNavigationView>();
    if (!overlay) {
        return roster->Unlocked->Find(errand.fighter);
    }
    // The overlay's buttons act for the selected fighter, so they are left alone while that is
    // someone else.
    if (roster->SelectedView->Id() != errand.fighter) {
        return roster->GetObject()->Find("Header");
    }
    return (errand.kind == RosterErrand::Swap ? overlay->SelectButton : overlay->UpdButton)->GetObject();
}

} // namespace

bool RosterStrategy::IsInCharge() const {
    // Either screen takes charge even without an errand, since it still has to be closed.
    if (FindInScene<CharacterDetailView>() || FindInScene<CharacterSelectionView>()) {
        return true;
    }
    const Ref<Object> tab = Sight::Find("RosterToggle");
    return tab && Sight::IsTappable(tab) && ErrandOf(Style()).kind != RosterErrand::None;
}

Routine RosterStrategy::Move() {
    const Ref<Object> stop = NextStopOf(ErrandOf(Style()));
    if (!stop) {
        co_return;
    }
    if (const auto list = stop->GetAbove<RosterView>();
        list && stop->Parent() == list->Unlocked && !Sight::IsTappable(stop)) {
        const Vec2 middle = Sight::CenterOf(list->Scroll->GetObject());
        // Drags by half the distance: a card 400 from the list's middle gives a drag of 200 the
        // opposite way. If it is still out of reach, the next move drags again.
        co_await Gestures::Drag(middle, middle + Vec2(0, middle.y - Sight::CenterOf(stop).y) * 0.5f);
    } else {
        co_await Gestures::Tap(stop);
    }
    co_await RealSeconds(RosterSettleSeconds);
}

} // namespace Tarnwick::Brennova
