/*
 * Claims a chest in a fixed order: pay and save, show the screen, let the caller record the claim,
 * then start the animation. The isRunning flag is held from payment until the screen has closed
 * and turns away claims made in between. Since the payment comes first, nothing in the animation
 * can change what the player receives.
 */
#include "meta/chests/ChestOpeningManager.h"

#include "engine/platform/Files.h"
#include "meta/chests/ChestOpeningView.h"
#include "meta/streams/RewardStreamController.h"

namespace Tarnwick::Brennova::Main::UI {

void ChestOpeningManager::OnCreate() {
    Time::SetSpeed(1);
    if (Instance() && Instance() != this) {
        Remove();
    } else {
        ClaimInstance();
    }
}

// The chest is kept by pointer until the screen has closed, so it must live that long.
void ChestOpeningManager::ClaimChest(const Meta::Data::ChestDefinitionSO* chest, const std::function<void()>& onStart,
                                     std::function<void()> onEnd, bool doTheStream) {
    if (isRunning) {
        Log::Error("Reward claim is already running.");
        return;
    }
    if (!chest) {
        Log::Error("Chest passed is null.");
        return;
    }

    // The caller records the claim as the chest starts.
    const Files::Together oneSave;
    isRunning = true;
    try {
        ProcessRewards(*chest);
    } catch (const std::exception& failure) {
        // Without this reset a failed payment would block each later claim.
        isRunning = false;
        Log::Error("The chest \"{}\" could not be paid: {}", chest->ChestId(), failure.what());
        return;
    }

    const auto endChain = [this, chest, doTheStream, onEnd = std::move(onEnd), ended = AnimationEnded.Snapshot()] {
        if (onEnd) {
            Guarded(onEnd);
        }
        // onEnd runs before this line, so a claim made from it is refused; listeners of
        // AnimationEnded run after it and may claim again.
        isRunning = false;
        ended();
        if (doTheStream) {
            rewardStreamController->StreamRewards(*chest);
        }
    };
    chestOpeningView->GetObject()->SetActive(true);
    if (onStart) {
        Guarded(onStart);
    }
    chestOpeningView->Init(*chest, endChain);
}

void ChestOpeningManager::ProcessRewards(const Meta::Data::ChestDefinitionSO& chest) {
    Wallet::Wallet& wallet = walletRepo->Entity();
    // Holds pointers into the wallet, which must stay valid until the payment loop is done.
    std::vector<std::pair<Wallet::Currency*, float>> payments;
    // Every id is looked up before any is paid: a chest that fails stays unclaimed, and must not pay half each time.
    const auto collect = [&](const auto& amounts) {
        for (const auto& [id, amount] : amounts) {
            payments.emplace_back(&wallet.GetCurrency(id), static_cast<float>(amount));
        }
    };
    collect(chest.CharacterShardAmountMap());
    collect(chest.CommanderShardAmountMap());
    collect(chest.SoftCurrencyAmountMap());

    for (const auto& [currency, amount] : payments) {
        // Only Gold carries a source naming the chest; other currencies pass an empty one.
        wallet.Amass(currency->Id, amount, currency->Id == Wallet::GoldId ? "ChestReward_" + chest.ChestId() : "");
    }
    walletRepo->Save();
    // The level check comes after the payment, so that it sees the new experience.
    if (chest.SoftCurrencyAmountMap().Contains(playerRepo->ExperienceCurrencyId)) {
        playerRepo->CheckLevelUp();
    }
    RewardsProcessed.Raise();
}

void ChestOpeningManager::Describe(Fields& fields) {
    fields("walletRepo", walletRepo)("playerRepo", playerRepo);
    fields("chestOpeningView", chestOpeningView)("rewardStreamController", rewardStreamController);
}

} // namespace Tarnwick::Brennova::Main::UI
