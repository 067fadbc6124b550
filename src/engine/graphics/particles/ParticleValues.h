/*
 * Holds numbers that differ from particle to particle or change over a particle's life, both read
 * from content and then sampled without being altered.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Random.h"

namespace Engine {

/// A number that each particle draws for itself: `3`, or `[2, 4]`.
struct RandomRange {
    // Being implicit, it lets a plain number stand for a range with equal ends.
    RandomRange(float value = 0) : min(value), max(value) {}

    void Read(const Node& node, const Reader& reader) {
        const Vec2 ends = ReadAs<Vec2>(node, reader);
        min = ends.x;
        max = ends.y;
    }
    float Draw(RandomSource& random) const { return random.Range(min, max); }

    float min;
    float max;
};

/// A value over a particle's life: a list that is spread evenly over it, or a map from shares of it to values.
template <class T> class LifeCurve {
public:
    // A single key makes At return the constant for every share.
    explicit LifeCurve(T constant) : _keys{{0, constant}} {}

    void Read(const Node& node, const Reader& reader) {
        const std::vector<Node>& items = node.IsMap() ? node.Entries() : node.Items();
        if (items.size() < 2) {
            node.Expected("two values or more");
        }
        _keys.clear();
        for (const Node& item : items) {
            // The keys read so far serve as the index, so three listed items get the shares 0, 0.5
            // and 1. At least two items are needed, as the divisor is one less than their count.
            const float share = node.IsMap() ? item.KeyNode().AsFloat() : _keys.size() / (items.size() - 1.0f);
            if (share < 0 || share > 1 || (!_keys.empty() && share <= _keys.back().share)) {
                reader.Fail(item, "expected shares that rise from 0 to 1");
            }
            _keys.push_back({share, ReadAs<T>(item, reader)});
        }
    }

    // Before the first key and from the last one on, the nearest value holds. Between keys at 0.2
    // and 0.6, a share of 0.3 gives t = 0.1 / 0.4 = 0.25. Shares that rise strictly keep the
    // divisor above 0.
    T At(float share) const {
        const auto next = std::ranges::upper_bound(_keys, share, {}, &Key::share);
        if (next == _keys.begin() || next == _keys.end()) {
            return (next == _keys.begin() ? _keys.front() : _keys.back()).value;
        }
        const Key& last = next[-1];
        const float t = (share - last.share) / (next->share - last.share);
        return glm::mix(last.value, next->value, t);
    }

private:
    struct Key {
        float share;
        T value;
    };

    std::vector<Key> _keys;
};

} // namespace Engine
