/*
 * Collects the numbers in a text by searching for the next digit and parsing from there; a minus
 * sign is passed over, so "-5" gives 5.
 */
#include "support/Figures.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Tarnwick::Brennova {

std::vector<float> FiguresIn(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, ',', '.');
    std::vector<float> figures;
    for (std::size_t at = 0; (at = plain.find_first_of("0123456789", at)) != std::string::npos;) {
        float figure = 0;
        const char* end = std::from_chars(plain.data() + at, plain.data() + plain.size(), figure).ptr;
        figures.push_back(at > 0 && plain[at - 1] == '%' ? figure / 100 : figure);
        // The next search starts where the number ended, so no digit is read twice.
        at = static_cast<std::size_t>(end - plain.data());
    }
    return figures;
}

} // namespace Tarnwick::Brennova
