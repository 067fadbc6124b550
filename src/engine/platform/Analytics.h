#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
/// Named values, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The client of an analytics service. Sending never fails its caller.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
};

/// The client of an attribution service. Sending never fails its caller.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    virtual void TrackEvent(const std::string& token) = 0;
};

/// The run's clients. They append to analytics.jsonl and attribution.jsonl in the data folder, and nothing leaves
/// the machine.
IAnalyticsClient& AnalyticsClient();
IAttributionClient& AttributionClient();

/// The analytics service's own names for what all games report.
namespace StandardEvent {
inline constexpr char EarnVirtualCurrency[] = "currency_earned";
inline constexpr char SpendVirtualCurrency[] = "currency_spent";
inline constexpr char TutorialBegin[] = "tutorial_begin";
inline constexpr char TutorialComplete[] = "tutorial_complete";
} // namespace StandardEvent

namespace StandardParameter {
inline constexpr char VirtualCurrencyName[] = "currency_name";
inline constexpr char Currency[] = "currency";
inline constexpr char Source[] = "source";
inline constexpr char Level[] = "level";
} // namespace StandardParameter

} // namespace Engine
