/*
 * Holds a chest's amounts as lists of pairs and offers them as maps for lookup by key. Data goes
 * one way: the described fields fill the lists, and each map is built from its list when its
 * getter is first called.
 */
#pragma once

#include <optional>
#include <string>

#include "core/util/SerializedPair.h"
#include "engine/graphics/Sprite.h"

namespace Tarnwick::Brennova::Meta::Data {

/// What one kind of chest holds, by wallet id.
class ChestDefinitionSO final : public Asset {
public:
    using ShardMap = OrderedMap<std::string, int>;
    using CurrencyMap = OrderedMap<std::string, float>;

    const std::string& ChestId() const { return _chestId; }
    Engine::Sprite Sprite() const { return _sprite; }
    const Template<>& SkeletonTemplate() const { return _skeletonTemplate; }

    const ShardMap& CharacterShardAmountMap() const;
    const ShardMap& CommanderShardAmountMap() const;
    const CurrencyMap& SoftCurrencyAmountMap() const;

    /// The cached map, which is built from the pairs on first use. A repeated key throws.
    template <class Key, class Value>
    static const OrderedMap<Key, Value>& PopulateMapFromPairList(const PairList<Key, Value>& pairs,
                                                                 std::optional<OrderedMap<Key, Value>>& cache) {
        // Both branches refer to the map inside the cache, so nothing is copied. If the build
        // throws, the optional stays empty and the next call tries again.
        return cache ? *cache : cache.emplace(pairs);
    }

    void Describe(Fields& fields) override;

private:
    std::string _chestId;
    PairList<std::string, int> _characterShardData;
    PairList<std::string, int> _commanderShardData;
    PairList<std::string, float> _softCurrencyData;
    Engine::Sprite _sprite;
    Template<> _skeletonTemplate;
    // Mutable because the const getters fill them. A map once built stays as it is, so the pairs
    // have to be complete before the first getter call.
    mutable std::optional<ShardMap> _characterShardAmountMap;
    mutable std::optional<ShardMap> _commanderShardAmountMap;
    mutable std::optional<CurrencyMap> _softCurrencyAmountMap;
};

} // namespace Tarnwick::Brennova::Meta::Data
