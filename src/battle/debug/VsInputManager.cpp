/*
 * Polls the configured keys, has the generator make what each entry names, and remembers the
 * results so that they can be destroyed together.
 */
#include "battle/debug/VsInputManager.h"

namespace Tarnwick::Brennova {

void vsInputManager::MInput::Describe(Fields& fields) {
    fields("keyInput", keyInput)("charOutput", charOutput)("enemyOutput", enemyOutput)("spawnPosition", spawnPosition);
}

void vsInputManager::OnUpdate() {
    for (const MInput& entry : input) {
        if (Input::KeyDown(entry.keyInput)) {
            Keep(generator->CreateCharacter(entry.charOutput, entry.spawnPosition));
            Keep(generator->CreateEnemy(entry.enemyOutput, entry.spawnPosition));
        }
    }
    if (Input::KeyHeld(Key::Space)) {
        ClearAll();
    }
}

void vsInputManager::Keep(Ref<Object> made) {
    // A choice of `None` yields null, which is not kept.
    if (made) {
        createdEntities.push_back(made);
    }
}

void vsInputManager::ClearAll() {
    // The exchange empties the member before the loop, so holding Space destroys nothing twice.
    for (const Ref<Object>& entity : std::exchange(createdEntities, {})) {
        if (entity) {
            entity->Destroy();
        }
    }
}

} // namespace Tarnwick::Brennova
