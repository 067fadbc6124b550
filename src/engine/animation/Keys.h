#pragma once

#include <vector>

#include "engine/animation/Blend.h"
#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"

namespace Engine {

/// When the keys of one channel fall, and the ease into each: `[[time, value], [time, value, ease], ...]`.
class KeyTimes {
public:
    /// The last key reached, and the eased share of the way to the next. The first and the last key hold.
    struct Place {
        std::size_t key;
        float share;
    };

    explicit KeyTimes(const Node& keys);

    Place Locate(float time) const;
    float End() const { return _keys.back().time; }

private:
    struct Key {
        float time;
        Ease ease;
    };

    std::vector<Key> _keys;
};

/// The values of one channel over time, for clips and skeletons alike. What cannot be blended changes at its key.
template <class T> class Keys {
public:
    explicit Keys(const Node& keys) : _times(keys) {
        for (const Node& key : keys.Items()) {
            _values.push_back(ReadAs<T>(key.Items()[1]));
        }
    }

    T At(float time) const {
        const auto [key, share] = _times.Locate(time);
        if constexpr (Blendable<T>) {
            if (share != 0) {
                return Blend(_values[key], _values[key + 1], share);
            }
        }
        return _values[key];
    }

    float End() const { return _times.End(); }

private:
    KeyTimes _times;
    std::vector<T> _values;
};

} // namespace Engine
