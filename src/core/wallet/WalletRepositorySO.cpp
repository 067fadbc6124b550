#include "core/wallet/WalletRepositorySO.h"

#include <cmath>

#include "core/save/SavedRecords.h"

namespace Tarnwick::Brennova::Main::Wallet {

namespace {

/// Prices are paid when the balance rounds to them, so the game itself leaves a balance of down to minus a half.
constexpr float LeastBalance = -0.5f;
/// Beyond it a balance no longer counts in ones, so that a price paid may cost nothing.
constexpr float LargestExactBalance = 16'777'216;
/// Far more than the whole campaign pays. A balance beyond the last is held to it, far enough below that what the game
/// pays on top of it is kept at the next load.
constexpr float HeldBalance = 10'000'000;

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
        if (currency.Id != id) {
            Log::Warning("{}.json names the currency \"{}\" \"{}\". It keeps its own name.", _fileName, id,
                         currency.Id);
            currency.Id = id;
        }
        const float value = currency.Value();
        if (const float held = !std::isfinite(value) || value < LeastBalance ? 0
                               : value > LargestExactBalance                 ? HeldBalance
                                                                             : value;
            held != value) {
            Log::Warning("{}.json holds {} of \"{}\", which is held to {}.", _fileName, value, id, held);
            currency.SetValue(held);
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
