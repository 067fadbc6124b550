/*
 * Carries what the chest screen shows of each item, fixed at construction. The base keeps its
 * amount as text, so the shard item turns its whole number into text before passing it on, and
 * adds level and upgrade numbers of its own.
 */
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/graphics/Sprite.h"

namespace Tarnwick::Brennova::Meta::Data {

enum class RewardType { Currency, CharacterShard, CommanderShard };

/// One item that the chest screen reveals.
class ChestOpeningItemModel {
public:
    ChestOpeningItemModel(std::string name, Sprite icon, std::string amount, Data::RewardType rewardType)
        : _name(std::move(name)), _icon(icon), _amount(std::move(amount)), _rewardType(rewardType) {}
    // Virtual, so that a shard item can be destroyed through a pointer to the base.
    virtual ~ChestOpeningItemModel() = default;

    const std::string& Name() const { return _name; }
    Sprite Icon() const { return _icon; }
    const std::string& Amount() const { return _amount; }
    // The type needs its Data:: prefix, because this method hides the enum's name inside the
    // class.
    Data::RewardType RewardType() const { return _rewardType; }

private:
    std::string _name;
    Sprite _icon;
    std::string _amount;
    Data::RewardType _rewardType;
};

/// An item of shards, with how far they bring their owner towards an upgrade.
class ChestOpeningShardItemModel final : public ChestOpeningItemModel {
public:
    ChestOpeningShardItemModel(std::string name, Sprite icon, int amount, Data::RewardType rewardType, int level,
                               int currentCount, int upgradeCost)
        : ChestOpeningItemModel(std::move(name), icon, std::to_string(amount), rewardType) {
        // For Currency the three numbers passed in are ignored and the members stay 0.
        if (rewardType != Data::RewardType::Currency) {
            _level = level;
            _currentCount = currentCount;
            _upgradeCost = upgradeCost;
        }
    }

    int Level() const { return _level; }
    int CurrentCount() const { return _currentCount; }
    int UpgradeCost() const { return _upgradeCost; }
    // An exact match is enough: 10 shards meet a cost of 10, while 9 do not.
    bool UpgradeIsAvailable() const { return _currentCount >= _upgradeCost; }

private:
    int _level = 0;
    int _currentCount = 0;
    int _upgradeCost = 0;
};

} // namespace Tarnwick::Brennova::Meta::Data
