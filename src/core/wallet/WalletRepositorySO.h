#pragma once

#include "core/save/RepoBase.h"
#include "core/wallet/Wallet.h"

namespace Tarnwick::Brennova::Main::Wallet {

/// The wallet's save file.
class WalletRepository final : public Character::Repo::RepoBase<Wallet> {
public:
    /// The starting balances.
    std::vector<Currency> Currencies;

    void Describe(Fields& fields);
    Wallet GetSource() override;

private:
    void Repair(Wallet& loaded) override;
};

/// The asset through which battles and menus reach the wallet.
class WalletRepositorySO final : public Asset {
public:
    WalletRepository Repository;
    /// Whether the last battle paid a reward that the menu has yet to show. Not saved.
    bool CombatRewardFlag = false;

    Wallet& Entity() { return Repository.Entity(); }
    void Save() { Repository.Save(); }

    void Describe(Fields& fields) override { fields("Repository", Repository); }
};

} // namespace Tarnwick::Brennova::Main::Wallet
