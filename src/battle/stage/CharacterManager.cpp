/*
 * Keeps the list of living fighters from events: a created one is added, and its UnitDied takes it
 * out again and passes its position on through CharacterDied.
 */
#include "battle/stage/CharacterManager.h"

namespace Tarnwick::Brennova::Stage {

CharacterManager::CharacterManager(Character::Repo::CharacterRepo& characterRepo) {
    characterRepo.CharacterCreated.Subscribe(this, &CharacterManager::CharacterCreated);
}

void CharacterManager::CharacterCreated(Ref<Character::CharacterBehaviour> character) {
    _characters.push_back(character);
    character->UnitDied.Subscribe(this, [this, character] {
        std::erase(_characters, character);
        character->UnitDied.Unsubscribe(this);
        CharacterDied.Raise(character->GetObject()->Position());
    });
}

void CharacterManager::Progress() {
    // Walks a copy, since a death during the calls would erase from _characters and upset the
    // loop.
    for (const auto& character : Fighters(_characters)) {
        character->StartCombat();
    }
}

void CharacterManager::End() {
    for (const auto& character : Fighters(_characters)) {
        character->StopCombat();
    }
}

} // namespace Tarnwick::Brennova::Stage
