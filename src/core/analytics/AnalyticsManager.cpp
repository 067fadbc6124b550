/*
 * Passes named events on to the platform's analytics client. Static callers go through TryLog,
 * which looks up the singleton and forwards to it, while the instance methods convert the pairs
 * into the client's own parameter type.
 */
#include "core/analytics/AnalyticsManager.h"

#include "engine/platform/Analytics.h"

namespace Tarnwick::Brennova {

void AnalyticsManager::OnCreate() {
    // Only the object that claims the instance is kept across scenes.
    if (ClaimInstance()) {
        GetObject()->KeepAcrossScenes();
    }
}

void AnalyticsManager::TryLog(const std::string& eventName, const EventParameters& parameter) {
    // Without an instance the event is dropped silently, neither queued nor reported.
    if (const auto manager = Instance()) {
        manager->LogGenericEventWithParameter(eventName, parameter);
    }
}

void AnalyticsManager::LogGenericEventWithParameter(const std::string& eventName, const EventParameters& parameter) {
    AnalyticsClient().LogEvent(eventName, AnalyticsParameters(parameter.begin(), parameter.end()));
}

void AnalyticsManager::LogGenericEventWithIntParameter(const std::string& eventName,
                                                       const EventIntParameters& parameter) {
    AnalyticsClient().LogEvent(eventName, AnalyticsParameters(parameter.begin(), parameter.end()));
}

void AnalyticsManager::LogGenericEvent(const std::string& eventName) {
    AnalyticsClient().LogEvent(eventName);
}

std::string ParameterText(const std::vector<Vec2i>& cells) {
    std::string text;
    for (const Vec2i cell : cells) {
        // The separator goes before every cell but the first, and an empty list gives an empty
        // text.
        text += fmt::format("{}({}, {})", text.empty() ? "" : ", ", cell.x, cell.y);
    }
    return text;
}

} // namespace Tarnwick::Brennova
