#pragma once

#include <charconv>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace Tarnwick::Brennova {

/// Throws unless the whole text is a number within the bounds.
template <class Number> Number ParseNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most)) {
        throw std::invalid_argument(fmt::format("Expected a number from {} to {}, not '{}'", least, most, text));
    }
    return number;
}

} // namespace Tarnwick::Brennova
