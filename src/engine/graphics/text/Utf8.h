#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Takes the first character off a text that is not empty. A broken one reads as U+FFFD.
char32_t TakeUtf8(std::string_view& text);

std::string EncodeUtf8(std::u32string_view text);

} // namespace Engine
