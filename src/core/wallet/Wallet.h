#pragma once

#include <list>
#include <string>

#include "core/Prelude.h"
#include "core/save/SaveValue.h"

namespace Tarnwick::Brennova::Main::Wallet {

inline constexpr char GoldId[] = "Gold";

/// One balance: Gold, experience, or the shards of the fighter or commander with that id.
class Currency {
public:
    std::string Id;
    /// Raised with the balance each time it is set, changed or not.
    Event<float> PropertyChanged;

    Currency() = default;
    Currency(std::string id, float value) : Id(std::move(id)), _value(value) {}

    float Value() const { return _value; }
    void SetValue(float value);

    void Describe(Fields& fields) { fields("Id", Id)("Value", _value); }
    void Persist(SaveValue& members) { members("Id", Id)("Value", _value); }

private:
    float _value = 0;
};

/// Every balance of the player. It never refuses and never saves: callers check first, and save afterwards.
/// An id that it does not hold throws.
class Wallet {
public:
    Event<const Currency&> CurrencyChanged;

    Currency& GetCurrency(std::string_view id);
    /// A movement of Gold that names a source is reported to analytics.
    void Amass(std::string_view id, float value, const std::string& source = {});
    void Spend(std::string_view id, float value, const std::string& source = {});
    /// Throws when its id is taken.
    void AddCurrency(const Currency& currency);

    bool HasCurrency(std::string_view id) const;
    std::vector<std::string> CurrencyIds() const;

    void Persist(SaveValue& members) { members("_currencies", _currencies); }

private:
    /// By key, in the order of the file. A list, so that a reference to a currency lasts.
    struct CurrencyMap : std::list<std::pair<std::string, Currency>> {
        void Persist(SaveValue& members);
    };

    void Move(std::string_view id, bool isEarn, float value, const std::string& source);

    CurrencyMap _currencies;
};

} // namespace Tarnwick::Brennova::Main::Wallet
