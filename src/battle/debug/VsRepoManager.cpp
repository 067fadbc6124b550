/*
 * Turns sandbox choices into the repositories' text ids and spawns the units. Both creation
 * methods take the same path: `None` returns null, the dictionary gives the id, the repository
 * builds the unit at the configured level, and SendIntoCombat places and starts it. The
 * dictionaries are filled in OnCreate, which has to run before anything is made.
 */
#include "battle/debug/VsRepoManager.h"

namespace Tarnwick::Brennova {

namespace {

Ref<Object> SendIntoCombat(Ref<UnitBehaviour> unit, Ref<Object> place) {
    // Placed first, so that combat starts from the right spot.
    unit->GetObject()->SetPosition(place->Position());
    unit->StartCombat();
    return unit->GetObject();
}

} // namespace

void vsRepoManager::Describe(Fields& fields) {
    fields("Charlevel", Charlevel)("EnemyLevel", EnemyLevel);
    fields("CharacterSpawn", CharacterSpawn)("EnemySpawn", EnemySpawn);
    fields("enemyRepo", enemyRepo)("characterRepo", characterRepo);
}

void vsRepoManager::OnCreate() {
    // A new enumerator needs an entry here or in charDict, because the lookups use at(), which
    // throws for a missing key.
    enemyDict = {
        {EnemyEnums::Goblin, "GOBLIN"},
        {EnemyEnums::GoblinArcher, "GOBLIN ARCHER"},
        {EnemyEnums::Kobold, "KOBOLD"},
        {EnemyEnums::DragonPriest, "DRAGON PRIEST"},
        {EnemyEnums::GoblinShaman, "GOBLIN SHAMAN"},
        {EnemyEnums::Sphinx, "SPHINX"},
        {EnemyEnums::Minotaur, "MINOTAUR"},
        {EnemyEnums::MushroomTroll, "MUSHROOM TROLL"},
    };
    charDict = {
        {CharacterEnums::Achilles, "ACHILLES"},    {CharacterEnums::BabyWiz, "BABYLONIAN WIZARD"},
        {CharacterEnums::Leonid, "LEONID"},        {CharacterEnums::Odysseus, "ODYSSEUS"},
        {CharacterEnums::Oracle, "GREEK ORACLE"},  {CharacterEnums::Werecheetah, "WERECHEETAH"},
        {CharacterEnums::Werebear, "WEREBEAR"},    {CharacterEnums::Anubis, "JACKAL TEMPLE GUARDIAN"},
        {CharacterEnums::Horus, "HORUS GUARDIAN"}, {CharacterEnums::Sleric, "SLAVIC CLERIC"},
    };
}

Ref<Object> vsRepoManager::CreateCharacter(CharacterEnums selection, Ref<Object> pos) {
    if (selection == CharacterEnums::None) {
        return nullptr;
    }
    const Ref<Object> place = pos ? pos : CharacterSpawn;
    const auto model = characterRepo->GetCharacterModel(charDict.at(selection), Charlevel);
    // The zero position is provisional: SendIntoCombat moves the unit to the place right after.
    return SendIntoCombat(characterRepo->CreateCharacterObject(*model, Vec2(0), place), place);
}

Ref<Object> vsRepoManager::CreateEnemy(EnemyEnums selection, Ref<Object> pos) {
    if (selection == EnemyEnums::None) {
        return nullptr;
    }
    return SendIntoCombat(enemyRepo->CreateEnemyObject(enemyDict.at(selection), EnemyLevel), pos ? pos : EnemySpawn);
}

} // namespace Tarnwick::Brennova
