#pragma once

#include <string>
#include <vector>

/// Pages for the system's browser.
namespace Engine::Links {

/// Takes an http or https address, or a page shipped with the game by its path in the content, such as
/// "pages/privacy.html". Anything else is logged as an error.
void Open(const std::string& link);

/// The addresses and files opened in this run, oldest first.
const std::vector<std::string>& Opened();

/// From now on this run really starts the browser; until then links are only recorded.
void UseSystemBrowser();

} // namespace Engine::Links
