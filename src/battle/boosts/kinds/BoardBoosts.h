/*
 * Declares two board boosts, each as a pair: an asset that holds the numbers from content, and a
 * behaviour that its Init creates for one battle. The behaviours hold references to the battle's
 * objects, while the assets hold none and can serve many battles.
 */
#pragma once

#include "battle/boosts/RogueLikeDataSO.h"
#include "battle/stage/CharacterManager.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova {

/// Heals every fighter on the board by its full hit points.
class RL_GridHealBehavior final : public Tracked, public IRogueLikeData {
public:
    explicit RL_GridHealBehavior(StrategyConsistentData& consistentData);

    void Execute() override;
    // With no fighter on the board the heal is left out of the draw, though it stays in the deck
    // for later ones.
    bool CheckRequirements() override { return !_characterManager->Characters().empty(); }

private:
    Ref<Stage::CharacterManager> _characterManager;
};

// Adds no fields of its own, because the amount healed follows from each fighter's stats.
class RL_GridHeallSO final : public RogueLikeDataSO {
public:
    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override {
        return std::make_unique<RL_GridHealBehavior>(consistentData);
    }
};

/// Fills the free cells of the board's top row, where the enemies come in.
class RL_RockWallBehavior final : public Tracked, public IRogueLikeData {
public:
    RL_RockWallBehavior(Character::Repo::CharacterRepo& characterRepo, std::string charType, int level,
                        StrategyConsistentData& consistentData);

    void Execute() override;

private:
    // Not owned: it is the asset's repository, which must outlive this behaviour.
    Character::Repo::CharacterRepo* _characterRepo;
    std::string _charType;
    int _level;
    Ref<Grid> _grid;
};

// Passes its type and level on to the behaviour, which looks up the model when it is executed, not
// when the deck is built.
class RL_RockWallSO final : public RogueLikeDataSO {
public:
    Character::Repo::CharacterRepo* CharacterRepo = nullptr;
    std::string SpawnCharacterType;
    int SpawnCharacterLevel = 0;

    std::unique_ptr<IRogueLikeData> Init(StrategyConsistentData& consistentData) const override;

    void Describe(Fields& fields) override;
    void Check() const override;
};

} // namespace Tarnwick::Brennova
