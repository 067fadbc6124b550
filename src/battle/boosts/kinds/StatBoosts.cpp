/*
 * Applies a percentage to one stat of one fighter type, and fits a boost's texts to a fighter. The
 * behaviour finds the type's model on the blackboard under its id; Execute changes that model and
 * then those of the placed fighters, with the subclass's AddModifier choosing the stat.
 */
#include "battle/boosts/kinds/StatBoosts.h"

namespace Tarnwick::Brennova {

RL_StatBoostBehavior::RL_StatBoostBehavior(const std::string& characterId, float percentage,
                                           StrategyConsistentData& consistentData)
    : _percentage(percentage) {
    // The reference stays empty for a type outside the team, and CheckInitialRequirements then
    // keeps the boost out of the deck.
    consistentData.Fetch(this, characterId, _requiredCharacter);
    consistentData.Fetch(this, "CharacterManager", _characterManager);
}

Stage::CharacterManager::Fighters RL_StatBoostBehavior::PlacedFighters() const {
    // A copy, so that erasing other types leaves the manager's register alone.
    auto fighters = _characterManager->Characters();
    std::erase_if(fighters, [&](const auto& fighter) {
        return fighter->GetCharacterModel().CharacterType != _requiredCharacter->CharacterType;
    });
    return fighters;
}

void RL_StatBoostBehavior::Execute() {
    // The hand passes its model's bonuses on to the fighters that it places later.
    AddModifier(*_requiredCharacter, _percentage);
    for (const auto& fighter : PlacedFighters()) {
        AddModifier(fighter->GetCharacterModel(), _percentage);
        // Must follow AddModifier, so that the recalculated stats include the new bonus.
        fighter->GetCharacterModel().RefreshModifiedStat();
    }
}

void RL_StatBoostSO::AssignTo(const CharacterModel& fighter) {
    CharacterId = fighter.CharacterType;
    // Keeps the ids of different fighters apart: type "Archer" and id "Range" give "Archer Range".
    // A second call would add the prefix again.
    Id = fmt::format("{} {}", CharacterId, Id);
    Portrait = fighter.Sprite;
    constexpr std::string_view Placeholder = "{fighter}";
    for (std::string* text : {&Name, &Desc}) {
        // Replaces the first placeholder in each text; a text without one stays as it is.
        if (const std::size_t at = text->find(Placeholder); at != std::string::npos) {
            text->replace(at, Placeholder.size(), fighter.Name);
        }
    }
}

void RL_StatBoostSO::Describe(Fields& fields) {
    RogueLikeDataSO::Describe(fields);
    // The subclass supplies the field's name, so one member serves every kind of stat boost.
    fields("CharacterId", CharacterId)(_percentageField, _percentage);
}

} // namespace Tarnwick::Brennova
