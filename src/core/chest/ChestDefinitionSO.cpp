/*
 * Hands out a chest's serialized pair lists as ordered maps. The three getters differ only in the
 * list and the cache that they pass to one shared helper, which fills the cache at the first
 * request. Describe names the lists but not the caches, which are derived from them.
 */
#include "core/chest/ChestDefinitionSO.h"

namespace Tarnwick::Brennova::Meta::Data {

const ChestDefinitionSO::ShardMap& ChestDefinitionSO::CharacterShardAmountMap() const {
    return PopulateMapFromPairList(_characterShardData, _characterShardAmountMap);
}

const ChestDefinitionSO::ShardMap& ChestDefinitionSO::CommanderShardAmountMap() const {
    return PopulateMapFromPairList(_commanderShardData, _commanderShardAmountMap);
}

const ChestDefinitionSO::CurrencyMap& ChestDefinitionSO::SoftCurrencyAmountMap() const {
    return PopulateMapFromPairList(_softCurrencyData, _softCurrencyAmountMap);
}

void ChestDefinitionSO::Describe(Fields& fields) {
    fields("_chestId", _chestId)("_characterShardData", _characterShardData);
    fields("_commanderShardData", _commanderShardData)("_softCurrencyData", _softCurrencyData);
    fields("_sprite", _sprite)("_skeletonTemplate", _skeletonTemplate);
}

} // namespace Tarnwick::Brennova::Meta::Data
