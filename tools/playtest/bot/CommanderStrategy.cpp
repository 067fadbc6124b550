/*
 * Works out one errand at a time from the commanders' repository and the wallet, and taps one
 * control towards it. CommanderAdvice picks the errand, NextControlFor turns it into the tab's
 * toggle, a paging button or the errand's own button, and Move taps that. Nothing is remembered
 * between moves: each one weighs everything again, so an errand can take several moves and may
 * change on the way.
 */
#include "playtest/bot/CommanderStrategy.h"

#include "engine/content/Content.h"
#include "meta/commanders/CommanderSelectionView.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

/// Long enough for the tab to come to rest.
constexpr float CommanderSettleSeconds = 0.6f;

/// A button to press on the page of one commander.
struct CommanderErrand {
    // Counts in the order of the repository's definitions, which has to match the tab's own index.
    int index;
    std::string_view button;
};

/// What a player would make of the commanders and the wallet.
class CommanderAdvice {
public:
    std::optional<CommanderErrand> Errand() const {
        int assigned = 0;
        for (int i = 0; i < std::ssize(_all); ++i) {
            // An unlock comes before everything else, even when the assigned commander has not
            // been met yet.
            if (!Status(i).IsUnlocked && Shards(i) >= _all[i]->UnlockShardCost()) {
                return CommanderErrand{i, "UnlockButton"};
            }
            if (_all[i]->Id() == _repo.CurrentlyAssignedCommanderId()) {
                assigned = i;
            }
        }

        const int favourite = Best(assigned, &CommanderAdvice::LevelWithinReach);
        const float price = _all[favourite]->GetLevelData(LevelOf(favourite)).UpgradeCost().GoldCost();
        // Gold has to cover only the next level, since an errand presses the button once; further
        // levels wait for later moves.
        if (LevelWithinReach(favourite) > LevelOf(favourite) && Balance(_repo.UpgradeCostCurrencyId()) >= price) {
            return CommanderErrand{favourite, "UpgradeButton"};
        }
        if (const int strongest = Best(assigned, &CommanderAdvice::LevelOf); strongest != assigned) {
            return CommanderErrand{strongest, "AssignButton"};
        }
        return std::nullopt;
    }

private:
    const Commander::Data::CommanderStatus& Status(int index) const {
        return _repo.GetCommanderStatus(_all[index]->Id());
    }
    float Balance(const std::string& id) const { return _wallet.GetCurrency(id).Value(); }
    // A commander's id is also the id of the currency that holds its shards.
    int Shards(int index) const { return static_cast<int>(Balance(_all[index]->Id())); }
    int LevelOf(int index) const { return Status(index).Level; }

    /// The level that the commander's shards would pay for.
    int LevelWithinReach(int index) const {
        int level = LevelOf(index);
        // At level 2 with 25 shards and costs of 10, 12 and 8, first 15 and then 3 are left and
        // the third step fails, so the result is 4.
        for (int left = Shards(index); _all[index]->HasLevelAfter(level); ++level) {
            left -= _all[index]->GetLevelData(level).UpgradeCost().ShardCost();
            if (left < 0) {
                break;
            }
        }
        return level;
    }

    /// Of the unlocked commanders; a tie goes to the holder.
    int Best(int holder, int (CommanderAdvice::*worth)(int) const) const {
        for (int i = 0; i < std::ssize(_all); ++i) {
            if (Status(i).IsUnlocked && (this->*worth)(i) > (this->*worth)(holder)) {
                holder = i;
            }
        }
        return holder;
    }

    // The order of these fields matters, as _all is initialised from _repo.
    Commander::Data::CommanderRepo& _repo = LoadAsset<Commander::Data::CommanderRepo>("commanders/repo");
    const std::vector<Commander::Data::CommanderDefinition*>& _all = _repo.GetAllCommanderDefinitions();
    Main::Wallet::Wallet& _wallet = LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet").Entity();
};

Ref<Object> NextControlFor(const CommanderErrand& errand) {
    const auto tab = FindInScene<Main::UI::CommanderSelectionView>();
    if (!tab) {
        return Sight::Find("CommanderToggle");
    }
    const int shown = tab->CurrentCommanderIndex();
    // One page per tap: from index 0 to an errand at 2 it takes two taps of NextButton before the
    // errand's button.
    const std::string_view name = shown == errand.index  ? errand.button
                                  : shown < errand.index ? "NextButton"
                                                         : "PrevButton";
    const auto buttons = tab->GetObject()->GetAllBelow<Button>();
    const auto found = std::ranges::find(buttons, name, [](Ref<Button> each) { return each->GetObject()->Name(); });
    return found == buttons.end() ? nullptr : (*found)->GetObject();
}

} // namespace

bool CommanderStrategy::IsInCharge() const {
    const Ref<Object> tab = Style() == PlayStyle::Sensible ? Sight::Find("CommanderToggle") : nullptr;
    return tab && Sight::IsTappable(tab) && CommanderAdvice().Errand();
}

Routine CommanderStrategy::Move() {
    if (const Ref<Object> control = NextControlFor(*CommanderAdvice().Errand());
        control && Sight::IsTappable(control)) {
        co_await Gestures::Tap(control);
        // The move keeps running through this wait, so the bot does not start another while the
        // tab is still moving.
        co_await RealSeconds(CommanderSettleSeconds);
    }
}

} // namespace Tarnwick::Brennova
