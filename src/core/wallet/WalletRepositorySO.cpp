#include "core/wallet/WalletRepositorySO.h"

#include "core/save/SavedRecords.h"

namespace Tarnwick::Brennova::Main::Wallet {

void WalletRepository::Describe(Fields& fields) {
    RepoBase::Describe(fields);
    fields("Currencies", Currencies);
}

Wallet WalletRepository::GetSource() {
    Wallet wallet;
    for (const Currency& currency : Currencies) {
        wallet.AddCurrency(currency);
    }
    return wallet;
}

void WalletRepository::Repair(Wallet& loaded) {
    // A wallet is only ever asked by id, so an unknown currency can stay in it.
    for (const std::string& id : loaded.CurrencyIds()) {
        if (std::ranges::find(Currencies, id, &Currency::Id) == Currencies.end()) {
            Character::Repo::LogUnknownRecord(_fileName, id);
        }
    }
    for (const Currency& currency : Currencies) {
        if (!loaded.HasCurrency(currency.Id)) {
            Character::Repo::LogMissingRecord(_fileName, currency.Id);
            loaded.AddCurrency(currency);
        }
    }
}

} // namespace Tarnwick::Brennova::Main::Wallet
