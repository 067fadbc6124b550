#pragma once

#include <functional>

#include "core/player/PlayerRepositorySO.h"
#include "core/util/Singleton.h"

namespace Tarnwick::Brennova::Main::UI {

class ChestOpeningView;
class RewardStreamController;

/// Claims the menu's chests, one at a time: pays and saves at once, then shows what was paid.
class ChestOpeningManager final : public Singleton<ChestOpeningManager> {
public:
    /// A chest has been paid and saved.
    Event<> RewardsProcessed;
    /// A chest's screen has closed. It reaches those who were subscribed when the chest was claimed.
    Event<> AnimationEnded;

    /// `onStart` runs before this returns, once the chest is paid: record the claim there. `onEnd` runs when the screen
    /// has closed. Either may be empty, and neither runs for a claim that is refused or cannot be paid.
    void ClaimChest(const Meta::Data::ChestDefinitionSO* chest, const std::function<void()>& onStart,
                    std::function<void()> onEnd, bool doTheStream);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ProcessRewards(const Meta::Data::ChestDefinitionSO& chest);

    Wallet::WalletRepositorySO* walletRepo = nullptr;
    Player::PlayerRepositorySO* playerRepo = nullptr;
    Ref<ChestOpeningView> chestOpeningView;
    Ref<RewardStreamController> rewardStreamController;
    bool isRunning = false;
};

} // namespace Tarnwick::Brennova::Main::UI
