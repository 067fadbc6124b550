/*
 * Fills the run-wide analytics store and sends the events that need little or nothing from it.
 * AddData and AddSkill write to the store, GetData reads from it, and ResetData replaces it whole.
 * Tutorial events go straight to the analytics client, while the level-up event goes through
 * AnalyticsManager and so needs its instance.
 */
#include "core/analytics/AnalyticsEventManager.h"

#include "core/player/PlayerData.h"
#include "core/wallet/Wallet.h"
#include "engine/platform/Analytics.h"

namespace Tarnwick::Brennova {

void AnalyticsEventManager::ResetData() {
    Data() = {};
}

void AnalyticsEventManager::AddData(const std::string& key, SharedValue value) {
    Data().paramDataDic.Set(key, std::move(value));
}

void AnalyticsEventManager::AddSkill(const std::string& skillId) {
    auto& uses = Data().characterSkillUsedDic;
    // A linear search keeps the order of first use: skills a, b, a give a 2 and b 1.
    const auto counted = std::ranges::find(uses, skillId, &SerializedPair<std::string, int>::Key);
    if (counted == uses.end()) {
        uses.emplace_back(skillId, 1);
    } else {
        ++counted->Value;
    }
}

void AnalyticsEventManager::TutorialBegin(bool isFinished) {
    AnalyticsClient().LogEvent(isFinished ? StandardEvent::TutorialComplete : StandardEvent::TutorialBegin);
}

void AnalyticsEventManager::LogCurrency(bool isEarn, float amount, const std::string& source) {
    // The level comes from the store, so "PlayerLevel" must have been added since the last reset.
    // The currency name below is fixed to gold, whatever the source.
    const auto progression = GetData<Player::ProgressionInfo>("PlayerLevel");
    if (!progression) {
        return;
    }
    AnalyticsClient().LogEvent(isEarn ? StandardEvent::EarnVirtualCurrency : StandardEvent::SpendVirtualCurrency,
                               {{StandardParameter::VirtualCurrencyName, Main::Wallet::GoldId},
                                {StandardParameter::Currency, ParameterText(amount)},
                                {StandardParameter::Source, source},
                                {StandardParameter::Level, progression->Level()}});
}

void AnalyticsEventManager::Log_level_up(int level) {
    AnalyticsManager::TryLog("level_up", {{"new_level", ParameterText(level)}});
}

} // namespace Tarnwick::Brennova
