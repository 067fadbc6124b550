#pragma once

#include <string>

#include "core/analytics/AnalyticsManager.h"
#include "core/runtime/SharedValue.h"
#include "core/util/SerializedPair.h"

namespace Tarnwick::Brennova {

class CharacterCard;
class SpellDefinition;

/// Builds the analytics events from a store into which the game puts what they report. Each builder is defined beside
/// the data it reads; one that misses a key sends nothing.
class AnalyticsEventManager {
public:
    /// Empties the store, the skill counter and the play id.
    static void ResetData();
    static void AddData(const std::string& key, SharedValue value);
    /// Empty when the key is missing or holds another kind of object.
    template <class T> static Shared<T> GetData(std::string_view key) { return Data().paramDataDic.Get<T>(key); }

    /// Counts one use of the skill in this battle.
    static void AddSkill(const std::string& skillId);
    /// In the order of first use.
    static const PairList<std::string, int>& SkillUses() { return Data().characterSkillUsedDic; }
    /// The play id of the current battle.
    static const std::string& SessionId() { return Data().SessionId; }

    static void Log_level_start();
    static void Log_level_end(bool isWin);
    static void Log_wave_start();
    static void Log_wave_end();
    static void TutorialBegin(bool isFinished);
    static void Log_block_placed(const CharacterCard& card);
    static void RotateBlock(const CharacterCard& card);
    static void CastSpell(const SpellDefinition& spell, bool isSuccess, const std::string& spellMessage);
    static void LogCurrency(bool isEarn, float amount, const std::string& source);
    static void Log_level_up(int level);

private:
    struct State {
        SharedValues paramDataDic;
        PairList<std::string, int> characterSkillUsedDic;
        std::string SessionId;
    };

    /// Sends the play id, the wave and the level, and then the event's own parameters.
    static void LogOfWave(const std::string& eventName, const EventParameters& own);

    static State& Data() { return RunWide<State>(); }
};

} // namespace Tarnwick::Brennova
