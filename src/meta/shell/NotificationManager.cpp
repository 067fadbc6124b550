/*
 * Keeps the badges that tell the player where something can be bought or claimed. Wallet changes
 * lead to a recount of affordable fighters and commanders for the two tab badges. Moving to
 * another level or commander updates the marks on the previous and next arrows, which speak for
 * the neighbours of the current entry. Prices, statuses and balances are read afresh on each
 * count, so nothing has to be kept in step here. Subscriptions last from enabling to disabling.
 */
#include "meta/shell/NotificationManager.h"

#include "engine/ui/Toggle.h"
#include "meta/levels/Milestones.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova {

namespace {

// The badge is expected directly below the object that holds its tab's toggle; otherwise the
// result is null.
Ref<Toggle> TabOf(Ref<Object> badge) {
    return badge && badge->Parent() ? badge->Parent()->Get<Toggle>() : nullptr;
}

/// A single upgrade is a plain dot.
void ShowCount(Ref<Object> badge, std::ptrdiff_t count) {
    // A count of 0 hides the badge, 1 shows it without text, and 3 shows it with "3".
    badge->SetActive(count > 0);
    badge->GetBelow<Label>()->text = count > 1 ? std::to_string(count) : "";
}

} // namespace

void NotificationManager::OnEnable() {
    for (const Ref<Object>& badge : {rosterNotification, commanderNotification}) {
        TabOf(badge)->ValueChanged.Subscribe(this, [badge](bool isOn) {
            // Hides the badge while its tab is open by switching off its components and not the
            // object. ShowCount controls the object, so a recount cannot bring the badge back on
            // an open tab.
            badge->Get<Image>()->SetEnabled(!isOn);
            badge->GetBelow<Label>()->SetEnabled(!isOn);
        });
    }
    levelInfoView->CurrentChanged.Subscribe(this, &NotificationManager::OnCurrentLevelChanged);
    walletRepository->Entity().CurrencyChanged.Subscribe(this, &NotificationManager::OnCurrencyChanged);
    commanderView->IndexChanged.Subscribe(this, &NotificationManager::CommanderindexChanged);
    // The events report later changes only, so the first counts are made here.
    RosterNotification();
    CommanderNotification();
}

void NotificationManager::OnDisable() {
    levelInfoView->CurrentChanged.Unsubscribe(this);
    walletRepository->Entity().CurrencyChanged.Unsubscribe(this);
    commanderView->IndexChanged.Unsubscribe(this);
    for (const Ref<Object>& badge : {rosterNotification, commanderNotification}) {
        if (const Ref<Toggle> tab = TabOf(badge)) {
            tab->ValueChanged.Unsubscribe(this);
        }
    }
}

void NotificationManager::OnCurrencyChanged() {
    RosterNotification();
    CommanderNotification();
    // An upgrade is paid before its level is raised, so the counts above still go by the old price.
    StartDelayed(NextFrame(), [this] {
        RosterNotification();
        CountCommanders();
    });
}

void NotificationManager::RosterNotification() {
    const auto isAffordable = [this](const Character::Data::CharacterStatus& status) {
        // A locked fighter costs cards alone, so Gold plays no part in this case.
        if (!status.IsUnlocked) {
            // The roster unlocks it when next shown.
            return Main::UI::CanUnlock(*charRepository, walletRepository->Entity(), status.Id);
        }
        const auto& price = charRepository->GetCharacterUpgradeCost(status.Id).CostAt(status.Level);
        return Main::UI::HasLevelAfter(*charRepository, status.Id, status.Level) &&
               CanPay(price.GoldCost, status.Id, price.CardCost);
    };
    ShowCount(rosterNotification, std::ranges::count_if(charRepository->GetCharacterStatuses(), isAffordable));
}

void NotificationManager::CommanderNotification() {
    // The arrows depend on the index of the commander on view, which is not known here, so they
    // stay off until the next IndexChanged.
    prevCommanderNotification->SetActive(false);
    nextCommanderNotification->SetActive(false);
    CountCommanders();
}

void NotificationManager::CountCommanders() {
    const auto isAffordable = [this](const auto* commander) { return AllowUpdateCommander(*commander); };
    ShowCount(commanderNotification,
              std::ranges::count_if(commanderRepository->GetAllCommanderDefinitions(), isAffordable));
}

void NotificationManager::OnCurrentLevelChanged(const Level::Data::LevelInfo& info) {
    const auto infos = levelRepository->GetAllLevelInfo();
    // Compares addresses, so the event has to pass the repository's own object; an equal copy
    // would not be found.
    const auto index = static_cast<int>(std::ranges::find(infos, &info) - infos.begin());
    // At the first level this asks for index -1 and at the last for one past the end;
    // LevelNotification answers false to both.
    prevRewardNotification->SetActive(LevelNotification(infos, index - 1));
    nextRewardNotification->SetActive(LevelNotification(infos, index + 1));
}

void NotificationManager::CommanderindexChanged(int currentIndex) {
    prevCommanderNotification->SetActive(AllowUpdateCommanderAt(currentIndex - 1));
    nextCommanderNotification->SetActive(AllowUpdateCommanderAt(currentIndex + 1));
}

bool NotificationManager::LevelNotification(const std::vector<Level::Data::LevelInfo*>& infos, int index) const {
    return index >= 0 && index < std::ssize(infos) && Main::UI::HasClaimableMilestone(*levelRepository, *infos[index]);
}

bool NotificationManager::AllowUpdateCommanderAt(int index) const {
    const auto& commanders = commanderRepository->GetAllCommanderDefinitions();
    // The range check comes first, so the neighbours of the first and the last commander can be
    // asked for without reading outside the list.
    return index >= 0 && index < std::ssize(commanders) && AllowUpdateCommander(*commanders[index]);
}

bool NotificationManager::AllowUpdateCommander(const Commander::Data::CommanderDefinition& commander) const {
    const auto& status = commanderRepository->GetCommanderStatus(commander.Id());
    if (!status.IsUnlocked) {
        return commanderRepository->CanUnlockCommander(commander.Id());
    }
    // The price is stored with the level the commander has now and pays for the one after it. At
    // the top level HasLevelAfter rules the upgrade out, whatever the price says.
    const auto& price = commander.GetLevelData(status.Level).UpgradeCost();
    return commander.HasLevelAfter(status.Level) &&
           CanPay(price.GoldCost(), commander.Id(), static_cast<float>(price.ShardCost()));
}

bool NotificationManager::CanPay(float gold, const std::string& shardId, float shards) const {
    Main::Wallet::Wallet& wallet = walletRepository->Entity();
    // A balance equal to the price is enough. Cards and shards are looked up under the id of the
    // fighter or commander they belong to.
    return gold <= wallet.GetCurrency(Main::Wallet::GoldId).Value() && shards <= wallet.GetCurrency(shardId).Value();
}

void NotificationManager::Describe(Fields& fields) {
    fields("walletRepository", walletRepository)("charRepository", charRepository);
    fields("commanderRepository", commanderRepository)("levelRepository", levelRepository);
    fields("levelInfoView", levelInfoView)("commanderView", commanderView);
    fields("rosterNotification", rosterNotification)("commanderNotification", commanderNotification);
    fields("prevRewardNotification", prevRewardNotification)("nextRewardNotification", nextRewardNotification);
    fields("nextCommanderNotification", nextCommanderNotification);
    fields("prevCommanderNotification", prevCommanderNotification);
}

} // namespace Tarnwick::Brennova
