#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Brennova {

/// The first row of that level or, for a saved level that the table lacks, the nearest. Throws when there are no rows.
template <class Rows, class LevelOf> auto& NearestRow(Rows& rows, int level, LevelOf levelOf) {
    const auto nearest = std::ranges::min_element(
        rows, {}, [&](const auto& row) { return std::abs(std::int64_t{level} - std::invoke(levelOf, row)); });
    if (nearest == rows.end()) {
        throw std::out_of_range("A table of levels has no rows");
    }
    return *nearest;
}

/// The lowest and the highest level of a table, to which a saved level is held. Throws when there are no rows.
template <class Rows, class LevelOf> std::pair<int, int> LevelSpan(const Rows& rows, LevelOf levelOf) {
    const auto [lowest, highest] = std::ranges::minmax_element(rows, {}, levelOf);
    if (lowest == rows.end()) {
        throw std::out_of_range("A table of levels has no rows");
    }
    return {std::invoke(levelOf, *lowest), std::invoke(levelOf, *highest)};
}

} // namespace Tarnwick::Brennova
