/*
 * Declares the maker of chest cards, whose big and small variants share one path and differ only
 * in the template map they pick. The pair lists and sprites come in through Describe, and the
 * optional maps beside them hold the same pairs in a form that can be searched by key.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/commander/CommanderRepo.h"
#include "core/util/SerializedPair.h"
#include "meta/chests/ChestOpeningItemViews.h"

namespace Tarnwick::Brennova::Character::Repo {
// Only a pointer to it is kept here, so the declaration is enough for this header.
class CharacterRepo;
}

namespace Tarnwick::Brennova::Main::UI {

/// Builds the card for one entry of a chest, from what the player holds now.
class ChestOpeningItemFactory {
public:
    using RewardType = Meta::Data::RewardType;
    /// An int of shards, or a float of a currency.
    using Amount = std::variant<int, float>;

    /// The parent of every card.
    Ref<Object> Container;

    ChestOpeningItemFactory() = default;
    // Sets just these two repositories. The wallet, templates and Container must be filled in
    // before a card is asked for, since shard cards read the wallet unchecked.
    ChestOpeningItemFactory(Commander::Data::CommanderRepo* commanders, Character::Repo::CharacterRepo* characters)
        : commanderRepo(commanders), characterRepo(characters) {}

    // An entry of which no card can be made is logged, and gives nothing.
    Ref<Object> GetBigItem(const std::string& id, Amount amount, RewardType rewardType) {
        return CreateItem(id, amount, rewardType, true);
    }
    Ref<Object> GetSmallItem(const std::string& id, Amount amount, RewardType rewardType) {
        return CreateItem(id, amount, rewardType, false);
    }

    void Describe(Fields& fields);

private:
    using TemplateMap = OrderedMap<RewardType, Template<>>;

    // Not const, since each passes its optional map on to be filled.
    const OrderedMap<std::string, std::string>& CurrencyIdNameMap();
    const TemplateMap& RewardTypeSmallTemplateMap();
    const TemplateMap& RewardTypeBigTemplateMap();

    Ref<Object> CreateItem(const std::string& id, Amount amount, RewardType rewardType, bool isBig);
    // Defined in the source file, which is enough because only the private overload above uses it.
    template <class T> Ref<Object> CreateItem(const T& model, const Template<>& cardTemplate) const;
    Meta::Data::ChestOpeningItemModel GetSoftCurrencyItemModel(const std::string& id, float amount);
    Meta::Data::ChestOpeningShardItemModel GetCharShardItemModel(const std::string& id, int amount) const;
    Meta::Data::ChestOpeningShardItemModel GetCommanderShardItemModel(const std::string& id, int amount) const;
    int ShardsHeld(const std::string& id) const;

    // Borrowed pointers: the factory deletes none of them.
    Commander::Data::CommanderRepo* commanderRepo = nullptr;
    Character::Repo::CharacterRepo* characterRepo = nullptr;
    Wallet::WalletRepositorySO* walletRepo = nullptr;
    PairList<std::string, Sprite> CurrencySprites;
    PairList<std::string, std::string> currencyIdNamePairs;
    PairList<RewardType, Template<>> rewardTypeSmallTemplatePairs;
    PairList<RewardType, Template<>> rewardTypeBigTemplatePairs;
    std::optional<OrderedMap<std::string, std::string>> currencyIdNameMap;
    std::optional<TemplateMap> rewardTypeSmallTemplateMap;
    std::optional<TemplateMap> rewardTypeBigTemplateMap;
};

} // namespace Tarnwick::Brennova::Main::UI
