#pragma once

#include <memory>
#include <string>

#include "core/runtime/StrategyConsistentData.h"
#include "engine/graphics/Sprite.h"

namespace Tarnwick::Brennova {

/// What one boost does, and when it is worth offering.
class IRogueLikeData {
public:
    virtual ~IRogueLikeData() = default;

    virtual void Execute() = 0;
    /// Whether it may be offered at this draw.
    virtual bool CheckRequirements() { return true; }
    /// Whether it enters this battle's deck at all.
    virtual bool CheckInitialRequirements() { return true; }
};

/// One level of a boost: its card and its numbers.
class RogueLikeDataSO : public Asset {
public:
    Sprite Icon;
    /// The fighter whom it concerns, if any.
    Sprite Portrait;
    std::string Id;
    std::string Name;
    std::string Desc;
    int Weight = 0;
    /// Without a next level: whether it leaves the deck once picked.
    bool RemoveMaxLevel = false;
    RogueLikeDataSO* NextLevel = nullptr;

    /// A new behaviour, which finds the battle's objects on the blackboard.
    virtual std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const = 0;

    void Describe(Fields& fields) override {
        fields("Icon", Icon)("Portrait", Portrait)("Id", Id)("Name", Name)("Desc", Desc)("Weight", Weight);
        fields("RemoveMaxLevel", RemoveMaxLevel)("NextLevel", NextLevel);
    }
};

} // namespace Tarnwick::Brennova
