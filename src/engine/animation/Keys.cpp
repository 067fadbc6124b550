/*
 * Reads when a channel's keys fall and finds the place of a moment among them. The constructor
 * refuses an empty list and times that run backwards, and Locate and End rely on both.
 */
#include "engine/animation/Keys.h"

#include <algorithm>

namespace Engine {

KeyTimes::KeyTimes(const Node& keys) {
    if (keys.Items().empty()) {
        keys.Fail("expected at least one key");
    }
    for (const Node& key : keys.Items()) {
        if (!key.IsList() || key.Items().size() < 2 || key.Items().size() > 3) {
            key.Expected("[time, value] or [time, value, ease]");
        }
        const auto& items = key.Items();
        const float earliest = _keys.empty() ? 0 : End();
        if (items[0].AsFloat() < earliest) {
            items[0].Expected(fmt::format("a time of {} or later", earliest));
        }
        _keys.push_back({items[0].AsFloat(), items.size() == 3 ? ReadAs<Ease>(items[2]) : Ease::InOutSine});
    }
}

KeyTimes::Place KeyTimes::Locate(float time) const {
    // Finds the first key later than the time, so the divisor below is above 0 even where two keys
    // share a time. With keys at 0 and 2, a time of 0.5 gives key 0 and a quarter, before the
    // ease.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return {0, 0};
    }
    const std::size_t last = next - _keys.begin() - 1;
    if (next == _keys.end()) {
        return {last, 0};
    }
    return {last, Eased(next->ease, (time - _keys[last].time) / (next->time - _keys[last].time))};
}

} // namespace Engine
