#pragma once

#include "core/wallet/WalletRepositorySO.h"
#include "meta/streams/RewardStreamController.h"

namespace Tarnwick::Brennova {

/// Plays the Gold stream once, when the menu starts after a battle that paid.
class CombatRewardChecker final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("walletRepo", walletRepo)("rewardStreamController", rewardStreamController);
    }

private:
    void OnStart() override {
        if (std::exchange(walletRepo->CombatRewardFlag, false)) {
            rewardStreamController->StreamRewards({Main::UI::RewardItemType::Gold});
        }
        Remove();
    }

    Main::Wallet::WalletRepositorySO* walletRepo = nullptr;
    Ref<Main::UI::RewardStreamController> rewardStreamController;
};

} // namespace Tarnwick::Brennova
