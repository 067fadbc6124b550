#include "core/wallet/WalletRepositorySO.h"

#include <cmath>

#include "core/save/SavedRecords.h"

namespace Tarnwick::Brennova::Main::Wallet {

namespace {

/// Prices are paid when the balance rounds to them, so the game itself leaves a balance of down to minus a half.
constexpr float LeastBalance = -0.5f;

} // namespace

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
    for (const std::string& id : loaded.CurrencyIds()) {
        Currency& currency = loaded.GetCurrency(id);
        if (const float value = currency.Value(); value < LeastBalance || !std::isfinite(value)) {
            Log::Warning("{}.json holds {} of \"{}\", which is held to 0.", _fileName, value, id);
            currency.SetValue(0);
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
