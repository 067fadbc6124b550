// The analytics events that report the course of a battle.

#include "battle/mana/Mana.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/commander/CommanderDefinition.h"
#include "core/level/LevelInfoSO.h"
#include "engine/platform/UniqueId.h"
#include "units/data/CharacterModel.h"
#include "units/repo/CharacterRepo.h"
#include "units/wall/Health.h"

namespace Tarnwick::Brennova {

using Level::Data::LevelInfoSO;

// Opens a new session before anything is checked: the id that the later events carry as
// chapter_play_id is renewed and the skill counts are emptied even if the event itself is then
// dropped for want of data.
void AnalyticsEventManager::Log_level_start() {
    Data().SessionId = NewUniqueId();
    Data().characterSkillUsedDic.clear();

    const auto level = GetData<LevelInfoSO>("LevelInfo");
    const auto commander = GetData<Commander::Data::CommanderModel>("Commander");
    if (!level || !commander) {
        return;
    }
    EventParameters parameters{
        {"chapter_play_id", SessionId()}, {"level_name", level->Entity().Title}, {"level_id", level->Entity().ID}};
    // Slots count from 1, so the first unit is read from CharacterSlot1 and sent as unit1 and
    // unit1_level. One empty slot drops the whole event, not just its own pair.
    for (int slot = 1; slot <= Character::Repo::CharacterRepo::TeamSize; ++slot) {
        const auto unit = GetData<CharacterModel>(fmt::format("CharacterSlot{}", slot));
        if (!unit) {
            return;
        }
        parameters.emplace_back(fmt::format("unit{}", slot), unit->CharacterType);
        parameters.emplace_back(fmt::format("unit{}_level", slot), ParameterText(unit->Level));
    }
    parameters.emplace_back("commander", commander->Id());
    parameters.emplace_back("commander_level", ParameterText(commander->Level()));
    AnalyticsManager::TryLog("level_start", parameters);
}

// Reports the result only when the level, the wave, the wall's health and the refresh count can
// all be found; one missing value drops the event. It carries the session id made by
// Log_level_start, which ties it to the start of the same battle.
void AnalyticsEventManager::Log_level_end(bool isWin) {
    const auto level = GetData<LevelInfoSO>("LevelInfo");
    const auto wave = GetData<int>("Wave");
    const auto health = GetData<Player::Health>("Health");
    const auto refreshes = GetData<int>("RefreshButtonUsed");
    if (!level || !wave || !health || !refreshes) {
        return;
    }
    EventParameters parameters{{"chapter_play_id", SessionId()},
                               {"level_name", level->Entity().Title},
                               {"level_id", level->Entity().ID},
                               {"last_wave", ParameterText(*wave)},
                               {"last_health", ParameterText(health->CurrentHealth())},
                               {"refresh_button_used", ParameterText(*refreshes)},
                               {"level_result", isWin ? "SUCCESS" : "FAIL"}};
    // Skills are numbered from 1 in the order that SkillUses gives them. Two entries give
    // skill_used1 and skill_used2, each with a text such as "name: 3"; with no entries nothing is
    // added.
    int number = 0;
    for (const auto& skill : SkillUses()) {
        parameters.emplace_back(fmt::format("skill_used{}", ++number), fmt::format("{}: {}", skill.Key, skill.Value));
    }
    AnalyticsManager::TryLog("level_end", parameters);
}

// Tests only its own value; LogOfWave tests the level and the wave, and the event needs all three.
void AnalyticsEventManager::Log_wave_start() {
    const auto mana = GetData<Player::Mana>("Mana");
    if (mana) {
        LogOfWave("wave_start", {{"mana_remaining", ParameterText(mana->CurrentMana())}});
    }
}

// The count is that of the container's child objects, not of the fighters registered in
// CharacterManager.
void AnalyticsEventManager::Log_wave_end() {
    const auto health = GetData<Player::Health>("Health");
    const auto fighters = GetData<Object>("CharacterContainer");
    if (health && fighters) {
        LogOfWave("wave_end", {{"last_health", ParameterText(health->CurrentHealth())},
                               {"character_count", ParameterText(fighters->ChildCount())}});
    }
}

// Puts the fields that both wave events share first and the caller's own after them.
void AnalyticsEventManager::LogOfWave(const std::string& eventName, const EventParameters& own) {
    const auto level = GetData<LevelInfoSO>("LevelInfo");
    const auto wave = GetData<int>("Wave");
    if (!level || !wave) {
        return;
    }
    EventParameters parameters{{"chapter_play_id", SessionId()},
                               {"wave", ParameterText(*wave)},
                               {"level_name", level->Entity().Title},
                               {"level_id", level->Entity().ID}};
    parameters.insert(parameters.end(), own.begin(), own.end());
    AnalyticsManager::TryLog(eventName, parameters);
}

} // namespace Tarnwick::Brennova
