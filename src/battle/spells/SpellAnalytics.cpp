// The analytics event that reports the end of a spell drag.

#include "battle/spells/SpellDefinition.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/level/LevelInfoSO.h"
#include "engine/platform/WallClock.h"

namespace Tarnwick::Brennova {

// The spell, the result and the message come from the caller; the other values were stored earlier
// under fixed keys and are looked up here. Whoever ends a drag must therefore have stored all four
// beforehand.
void AnalyticsEventManager::CastSpell(const SpellDefinition& spell, bool isSuccess, const std::string& spellMessage) {
    const auto status = GetData<bool>("Spell_Status");
    const auto start = GetData<WallClock::TimePoint>("Spell_Start");
    const auto level = GetData<Level::Data::LevelInfoSO>("LevelInfo");
    const auto wave = GetData<int>("Wave");
    // This tests that the entries exist, not what they hold: a stored false status or a wave of 0
    // still passes. If one entry is missing, the whole event is dropped and nothing is sent with a
    // gap.
    if (!status || !start || !level || !wave) {
        return;
    }
    // The cast time runs from the stored start to this very call, so a late call reports a longer
    // drag.
    AnalyticsManager::TryLog("spell_cast", {{"chapter_play_id", SessionId()},
                                            {"spell_name", spell.Name},
                                            {"spell_id", spell.Id},
                                            {"spell_manacost", ParameterText(spell.ManaCost)},
                                            {"spell_result", isSuccess ? "Success" : "Fail"},
                                            {"spell_resultmessage", spellMessage},
                                            {"cast_firststatus", ParameterText(*status)},
                                            {"cast_time", ParameterText(WallClock::SecondsSince(*start))},
                                            {"level_name", level->Entity().Title},
                                            {"level_id", level->Entity().ID},
                                            {"wave", ParameterText(*wave)}});
}

} // namespace Tarnwick::Brennova
