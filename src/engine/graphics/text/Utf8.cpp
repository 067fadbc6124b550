/*
 * Reads a text one code point at a time, and writes code points back as UTF-8.
 */
#include "engine/graphics/text/Utf8.h"

#include <bit>

namespace Engine {

char32_t TakeUtf8(std::string_view& text) {
    constexpr char32_t Broken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the length: 0 for ASCII, 2 to 4 for a longer character, 1 for a stray
    // following byte.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 1 || length > 4) {
        return Broken;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Broken;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // Only the low byte survives the cast: for 2 following bytes, 0xFF80 >> 2 is 0x3FE0, which
        // leaves 0xE0.
        const int mark = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(mark | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return bytes;
}

} // namespace Engine
