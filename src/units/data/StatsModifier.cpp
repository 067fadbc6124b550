/*
 * Sums the percentages before applying them, so bonuses do not compound: 10 and 20 on 50 give 65.
 */
#include "units/data/StatsModifier.h"

namespace Tarnwick::Brennova {

float StatsModifier::GetModifiedValue(float value) const {
    if (_modifierList.empty()) {
        return value;
    }
    double total = 0;
    for (const auto& [source, percentage] : _modifierList) {
        total += percentage;
    }
    return static_cast<float>(total) * value / 100 + value;
}

} // namespace Tarnwick::Brennova
