#pragma once

#include "battle/boosts/RogueLikeDataSO.h"
#include "battle/stage/CharacterManager.h"

namespace Tarnwick::Brennova {

/// Raises one stat of every fighter of one type, placed or still to come. A higher level replaces a lower one.
class RL_StatBoostBehavior : public Tracked, public IRogueLikeData {
public:
    RL_StatBoostBehavior(const std::string& characterId, float percentage, StrategyConsistentData& consistentData);

    /// The fighters of its type that are on the board.
    Stage::CharacterManager::Fighters PlacedFighters() const;

    void Execute() final;
    /// Only the team's types are on the blackboard.
    bool CheckInitialRequirements() final { return static_cast<bool>(_requiredCharacter); }

protected:
    virtual void AddModifier(CharacterModel& model, float percentage) const = 0;

private:
    float _percentage;
    Ref<CharacterModel> _requiredCharacter;
    Ref<Stage::CharacterManager> _characterManager;
};

class RL_AttackSpeedBoostBehavior final : public RL_StatBoostBehavior {
    using RL_StatBoostBehavior::RL_StatBoostBehavior;
    void AddModifier(CharacterModel& model, float percentage) const override {
        model.GetAttackSpeedModifier().AddModifier("RL_AttackSpeedBoost", percentage);
    }
};

class RL_DamageBoostBehavior final : public RL_StatBoostBehavior {
    using RL_StatBoostBehavior::RL_StatBoostBehavior;
    void AddModifier(CharacterModel& model, float percentage) const override {
        model.GetDamageModifier().AddModifier("RL_DamageBoost", percentage);
    }
};

class RL_RangeBoostBehavior final : public RL_StatBoostBehavior {
    using RL_StatBoostBehavior::RL_StatBoostBehavior;
    void AddModifier(CharacterModel& model, float percentage) const override {
        model.GetRangeModifier().AddModifier("RL_RangeBoost", percentage);
    }
};

/// One level of a stat boost for one type of fighter.
class RL_StatBoostSO : public RogueLikeDataSO {
public:
    std::string CharacterId;

    /// Makes it that fighter's: `{fighter}` in its texts becomes the fighter's name.
    void AssignTo(const CharacterModel& fighter);

    void Describe(Fields& fields) override;

protected:
    /// The name by which content sets the percentage.
    explicit RL_StatBoostSO(std::string_view percentageField) : _percentageField(percentageField) {}

    template <class Behavior> std::unique_ptr<IRogueLikeData> Make(StrategyConsistentData& consistentData) const {
        return std::make_unique<Behavior>(CharacterId, _percentage, consistentData);
    }

private:
    std::string_view _percentageField;
    float _percentage = 0;
};

class RL_AttackSpeedBoostSO final : public RL_StatBoostSO {
public:
    RL_AttackSpeedBoostSO() : RL_StatBoostSO("AttackSpeedBoostPercentage") {}
    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return Make<RL_AttackSpeedBoostBehavior>(consistentData);
    }
};

class RL_DamageBoostSO final : public RL_StatBoostSO {
public:
    RL_DamageBoostSO() : RL_StatBoostSO("DamageBoostPercentage") {}
    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return Make<RL_DamageBoostBehavior>(consistentData);
    }
};

class RL_RangeBoostSO final : public RL_StatBoostSO {
public:
    RL_RangeBoostSO() : RL_StatBoostSO("RangeBoostPercentage") {}
    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return Make<RL_RangeBoostBehavior>(consistentData);
    }
};

} // namespace Tarnwick::Brennova
