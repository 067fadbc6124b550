/*
 * Turns a chest entry into a finished card in three steps: find the template for the reward type
 * and size, build a model from the repositories, then instantiate the template and bind the model
 * to it. Currency entries use a plain model, both kinds of shards a richer one with level, count
 * and price. Failures thrown on the way are caught in one place and end as a log line and a null
 * card.
 */
#include "meta/chests/ChestOpeningItemFactory.h"

#include <fmt/format.h>

#include "core/chest/ChestDefinitionSO.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova::Main::UI {

using Meta::Data::ChestDefinitionSO;
using Meta::Data::ChestOpeningItemModel;
using Meta::Data::ChestOpeningShardItemModel;

// Returns a reference, so the map has to live in the member passed along and not in a local.
const OrderedMap<std::string, std::string>& ChestOpeningItemFactory::CurrencyIdNameMap() {
    return ChestDefinitionSO::PopulateMapFromPairList(currencyIdNamePairs, currencyIdNameMap);
}

const ChestOpeningItemFactory::TemplateMap& ChestOpeningItemFactory::RewardTypeSmallTemplateMap() {
    return ChestDefinitionSO::PopulateMapFromPairList(rewardTypeSmallTemplatePairs, rewardTypeSmallTemplateMap);
}

const ChestOpeningItemFactory::TemplateMap& ChestOpeningItemFactory::RewardTypeBigTemplateMap() {
    return ChestDefinitionSO::PopulateMapFromPairList(rewardTypeBigTemplatePairs, rewardTypeBigTemplateMap);
}

// The model's class decides which IBindable the template must carry: a currency template needs one
// for ChestOpeningItemModel, a shard template one for ChestOpeningShardItemModel.
template <class T>
Ref<Object> ChestOpeningItemFactory::CreateItem(const T& model, const Template<>& cardTemplate) const {
    const Ref<Object> card = Instantiate(cardTemplate, Container);
    const Ref<IBindable<T>> binder = card->Get<IBindable<T>>();
    if (!binder) {
        Log::Error("The template passed lacks the necessary component IBindable.");
        return nullptr;
    }
    binder->Bind(model);
    return card;
}

Ref<Object> ChestOpeningItemFactory::CreateItem(const std::string& id, Amount amount, RewardType rewardType,
                                                bool isBig) {
    // The try covers the lookups as well as the binding, so one bad entry costs its own card and
    // not the whole screen.
    try {
        const Template<>* card = (isBig ? RewardTypeBigTemplateMap() : RewardTypeSmallTemplateMap()).Find(rewardType);
        if (!card) {
            Log::Error("No template is assigned for the reward type passed.");
            return nullptr;
        }
        // The amount must hold the type its reward asks for, float for currency and int for
        // shards. The wrong one makes std::get throw, which ends in the catch below.
        switch (rewardType) {
        case RewardType::Currency:
            return CreateItem(GetSoftCurrencyItemModel(id, std::get<float>(amount)), *card);
        case RewardType::CharacterShard:
            return CreateItem(GetCharShardItemModel(id, std::get<int>(amount)), *card);
        case RewardType::CommanderShard:
            return CreateItem(GetCommanderShardItemModel(id, std::get<int>(amount)), *card);
        }
    } catch (const std::exception& failure) {
        Log::Error("There is no chest card for \"{}\": {}", id, failure.what());
    }
    return nullptr;
}

// An id without a sprite still gets a card, with an empty icon.
ChestOpeningItemModel ChestOpeningItemFactory::GetSoftCurrencyItemModel(const std::string& id, float amount) {
    const Sprite* icon = FindValue(CurrencySprites, id);
    return {CurrencyIdNameMap().At(id), icon ? *icon : Sprite(), fmt::format("{}", amount), RewardType::Currency};
}

ChestOpeningShardItemModel ChestOpeningItemFactory::GetCharShardItemModel(const std::string& id, int amount) const {
    const auto& definition = characterRepo->GetCharacterDefinition(id);
    const int level = characterRepo->GetCharacterStatus(id).Level;
    const float price = characterRepo->GetCharacterUpgradeCost(id).CostAt(level).CardCost;
    // The last price is never paid, so the card must not promise an upgrade for it.
    const int cost = HasLevelAfter(*characterRepo, id, level) ? RoundToInt(price) : 0;
    return {definition.Name(), definition.Sprite(), amount, RewardType::CharacterShard, level, ShardsHeld(id), cost};
}

ChestOpeningShardItemModel ChestOpeningItemFactory::GetCommanderShardItemModel(const std::string& id,
                                                                               int amount) const {
    const auto* definition = commanderRepo->GetCommanderDefinition(id);
    // The throw is caught in CreateItem, which logs it with the id and returns null.
    if (!definition) {
        throw std::out_of_range("it is no commander");
    }
    const int level = commanderRepo->GetCommanderStatus(id).Level;
    // Level data is read only when a further level exists; at the top the cost is 0, as for
    // characters.
    const int cost = definition->HasLevelAfter(level) ? definition->GetLevelData(level).UpgradeCost().ShardCost() : 0;
    return {
        definition->Name(), definition->UIVisual(), amount, RewardType::CommanderShard, level, ShardsHeld(id), cost};
}

// Shards lie in the wallet as currencies under the fighter's own id. The manager pays before the
// cards are built, so the count includes this chest: 12 held before and 8 won show as 20.
int ChestOpeningItemFactory::ShardsHeld(const std::string& id) const {
    return RoundToInt(walletRepo->Entity().GetCurrency(id).Value());
}

// The three optional maps are left out because they derive from the pair lists.
void ChestOpeningItemFactory::Describe(Fields& fields) {
    fields("commanderRepo", commanderRepo)("characterRepo", characterRepo)("walletRepo", walletRepo);
    fields("CurrencySprites", CurrencySprites)("currencyIdNamePairs", currencyIdNamePairs);
    fields("rewardTypeSmallTemplatePairs", rewardTypeSmallTemplatePairs);
    fields("rewardTypeBigTemplatePairs", rewardTypeBigTemplatePairs)("Container", Container);
}

} // namespace Tarnwick::Brennova::Main::UI
