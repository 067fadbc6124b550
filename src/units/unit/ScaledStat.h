#pragma once

#include <algorithm>
#include <vector>

namespace Tarnwick::Brennova::Enemy {

/// Keeps a stat at its base times the factors that are running, in whatever order they end.
class ScaledStat {
public:
    void Add(float& stat, float factor) {
        if (_factors.empty()) {
            _base = stat;
        }
        _factors.push_back(factor);
        Apply(stat);
    }

    void Remove(float& stat, float factor) {
        _factors.erase(std::ranges::find(_factors, factor));
        Apply(stat);
    }

private:
    void Apply(float& stat) const {
        stat = _base;
        for (const float factor : _factors) {
            stat *= factor;
        }
    }

    float _base = 0;
    std::vector<float> _factors;
};

} // namespace Tarnwick::Brennova::Enemy
