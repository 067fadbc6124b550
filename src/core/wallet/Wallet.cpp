/*
 * Keeps the player's balances by id and tells listeners when one moves. Earning and spending share
 * one private step, which finds the currency, sets its new balance and then raises the wallet's
 * own event. Saving and loading go through the map, which keeps its entries in order.
 */
#include "core/wallet/Wallet.h"

#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova::Main::Wallet {

void Currency::SetValue(float value) {
    _value = value;
    PropertyChanged.Raise(value);
}

Currency& Wallet::GetCurrency(std::string_view id) {
    for (auto& [key, currency] : _currencies) {
        if (key == id) {
            return currency;
        }
    }
    throw std::out_of_range(fmt::format("The wallet has no currency \"{}\"", id));
}

void Wallet::Amass(std::string_view id, float value, const std::string& source) {
    Move(id, true, value, source);
}

void Wallet::Spend(std::string_view id, float value, const std::string& source) {
    Move(id, false, value, source);
}

void Wallet::Move(std::string_view id, bool isEarn, float value, const std::string& source) {
    // An unknown id throws here, before anything has changed.
    Currency& currency = GetCurrency(id);
    // Spending 30 of 100 sets 70. Listeners to this one currency hear of it here, before those of
    // the whole wallet.
    currency.SetValue(currency.Value() + (isEarn ? value : -value));
    CurrencyChanged.Raise(currency);
    if (id == GoldId && !source.empty()) {
        // The amount is passed as it was given; `isEarn` carries the direction.
        AnalyticsEventManager::LogCurrency(isEarn, value, source);
    }
}

void Wallet::AddCurrency(const Currency& currency) {
    if (HasCurrency(currency.Id)) {
        throw std::invalid_argument(fmt::format("The wallet already has a currency \"{}\"", currency.Id));
    }
    _currencies.emplace_back(currency.Id, currency);
}

bool Wallet::HasCurrency(std::string_view id) const {
    return std::ranges::any_of(_currencies, [&](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> Wallet::CurrencyIds() const {
    const auto keys = std::views::keys(_currencies);
    return {keys.begin(), keys.end()};
}

void Wallet::CurrencyMap::Persist(SaveValue& members) {
    if (members.IsReading()) {
        for (const std::string& key : members.MemberNames()) {
            // An entry is made for each saved key first, so that the loop below has something to
            // fill.
            emplace_back(key, Currency(key, 0));
        }
    }
    for (auto& [key, currency] : *this) {
        members(key, currency);
    }
}

} // namespace Tarnwick::Brennova::Main::Wallet
