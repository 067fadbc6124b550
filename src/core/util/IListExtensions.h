#pragma once

#include <iterator>
#include <utility>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::IListExtensions {

/// Shuffles in place, with the run's random source.
template <class List> void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(i, count));
    }
}

} // namespace Tarnwick::Brennova::IListExtensions
