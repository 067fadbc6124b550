/*
 * Carries out two boosts that act on the board: one heals the fighters, the other puts a character
 * into each free cell of the top row. Both fetch what they act on from the blackboard when they
 * are built, and touch it when Execute runs. The rock wall also needs a character repository,
 * which comes from its asset and which Check verifies beforehand.
 */
#include "battle/boosts/kinds/BoardBoosts.h"

namespace Tarnwick::Brennova {

RL_GridHealBehavior::RL_GridHealBehavior(StrategyConsistentData& consistentData) {
    consistentData.Fetch(this, "CharacterManager", _characterManager);
}

void RL_GridHealBehavior::Execute() {
    // A copy: a heal sets off skills, which may change the register.
    const auto fighters = _characterManager->Characters();
    for (const auto& fighter : fighters) {
        // The modified maximum is used, not the base one, so the amount covers whatever a fighter
        // may have lost.
        fighter->Heal(fighter->GetModel().ModifiedStat().MaxHP, nullptr);
    }
}

RL_RockWallBehavior::RL_RockWallBehavior(Character::Repo::CharacterRepo& characterRepo, std::string charType, int level,
                                         StrategyConsistentData& consistentData)
    : _characterRepo(&characterRepo), _charType(std::move(charType)), _level(level) {
    consistentData.Fetch(this, "Grid", _grid);
}

void RL_RockWallBehavior::Execute() {
    // Here Column() bounds y and Row() bounds x. With Row() 5 and Column() 6, the loop visits (0,
    // 5) to (4, 5).
    const int y = _grid->Column() - 1;
    for (int x = 0; x < _grid->Row(); ++x) {
        // Occupied cells keep their occupant; on a full row nothing is created.
        if (_grid->CheckCellIsEmpty(x, y)) {
            const auto model = _characterRepo->GetCharacterModel(_charType, _level);
            // The object is both positioned at the cell's centre and entered in the grid, so that
            // the cell no longer counts as empty.
            _grid->FillCell(x, y, _characterRepo->CreateCharacterObject(*model, _grid->GetCellCenterPosition(x, y)));
        }
    }
}

std::unique_ptr<IRogueLikeData> RL_RockWallSO::Init(StrategyConsistentData& consistentData) const {
    return std::make_unique<RL_RockWallBehavior>(*CharacterRepo, SpawnCharacterType, SpawnCharacterLevel,
                                                 consistentData);
}

void RL_RockWallSO::Describe(Fields& fields) {
    RogueLikeDataSO::Describe(fields);
    fields("CharacterRepo", CharacterRepo);
    fields("SpawnCharacterType", SpawnCharacterType)("SpawnCharacterLevel", SpawnCharacterLevel);
}

void RL_RockWallSO::Check() const {
    // The null test must come first, as the lookup goes through the pointer. Init dereferences it
    // too.
    if (!CharacterRepo || !CharacterRepo->CharacterTypeDefinitionMap().contains(SpawnCharacterType)) {
        throw std::invalid_argument(fmt::format("needs a CharacterRepo that holds '{}'", SpawnCharacterType));
    }
}

} // namespace Tarnwick::Brennova
