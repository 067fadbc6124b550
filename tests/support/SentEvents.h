#pragma once

#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace Tarnwick::Brennova {

/// An event as the analytics client has recorded it.
struct SentEvent {
    std::string name;
    Engine::AnalyticsParameters parameters;

    /// A parameter as text; throws when there is none of that name.
    std::string operator[](const std::string& parameter) const;
    bool operator==(const SentEvent&) const = default;
};

/// What has been sent from the run's data folder, oldest first, also before a restart.
std::vector<SentEvent> SentEvents();
std::vector<SentEvent> SentEvents(const std::string& name);
std::vector<std::string> SentEventNames();
std::vector<std::string> SentAttributionTokens();

void PrintTo(const SentEvent& event, std::ostream* out);

} // namespace Tarnwick::Brennova
