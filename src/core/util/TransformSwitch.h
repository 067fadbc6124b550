#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Core {

/// Shows one of several objects: that of the smallest threshold which is not below a value.
template <class T> class TransformSwitch {
public:
    /// In any order.
    std::vector<T> tresholds;
    /// From the object of the smallest threshold to that of the largest.
    std::vector<Ref<Object>> transforms;

    void Describe(Fields& fields) { fields("tresholds", tresholds)("transforms", transforms); }

    /// Built once. Throws when two thresholds are equal.
    const std::map<T, Ref<Object>>& Map() {
        if (!_map) {
            std::vector<T> ascending = tresholds;
            std::ranges::sort(ascending);
            std::map<T, Ref<Object>> map;
            for (std::size_t i = 0; i < std::min(ascending.size(), transforms.size()); ++i) {
                if (!map.emplace(ascending[i], transforms[i]).second) {
                    throw std::invalid_argument("Two thresholds of a TransformSwitch are equal");
                }
            }
            _map = std::move(map);
        }
        return *_map;
    }

    /// Above every threshold, nothing is shown.
    void Update(T value) {
        for (const Ref<Object>& object : transforms) {
            object->SetActive(false);
        }
        if (const auto chosen = Map().lower_bound(value); chosen != Map().end()) {
            chosen->second->SetActive(true);
        }
    }

private:
    std::optional<std::map<T, Ref<Object>>> _map;
};

} // namespace Tarnwick::Brennova::Core
