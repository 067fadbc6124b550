#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/util/Singleton.h"

namespace Tarnwick::Brennova {

/// Named values in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;
using EventIntParameters = std::vector<std::pair<std::string, int>>;

/// Hands the game's own events to the analytics service. The first one stays for the whole run.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    /// Sends the event when there is an instance.
    static void TryLog(const std::string& eventName, const EventParameters& parameter = {});

    void LogGenericEventWithParameter(const std::string& eventName, const EventParameters& parameter);
    void LogGenericEventWithIntParameter(const std::string& eventName, const EventIntParameters& parameter);
    void LogGenericEvent(const std::string& eventName);

private:
    void OnCreate() override;
};

/// The text of a parameter, the same in every locale: "12", "0.5", "True".
template <class T>
requires std::is_arithmetic_v<T> std::string ParameterText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return fmt::format("{}", value);
    }
}

/// The cells of a block: "(0, 0), (1, 0)".
std::string ParameterText(const std::vector<Vec2i>& cells);

} // namespace Tarnwick::Brennova
