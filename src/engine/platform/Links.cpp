/*
 * Resolves a link to a web address or an existing content page, records it, and starts the browser
 * only once UseSystemBrowser has been called.
 */
#include "engine/platform/Links.h"

#include <optional>

#include <SDL.h>

#include "engine/scene/Run.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Browser {
    bool isReal = false;
    std::vector<std::string> opened;
};

std::optional<std::string> Resolve(const std::string& link) {
    if (link.starts_with("https://") || link.starts_with("http://")) {
        return link;
    }
    // Normalising first exposes a path that climbs out of the content folder: "pages/../../a.html"
    // becomes "../a.html" and is refused. An empty link fails the extension test before begin() is
    // dereferenced.
    const fs::path page = fs::path(link).lexically_normal();
    if (page.is_absolute() || page.extension() != ".html" || *page.begin() == "..") {
        return std::nullopt;
    }
    const fs::path file = fs::absolute(Run::Current().Options().contentFolder / page);
    return fs::is_regular_file(file) ? std::optional(file.string()) : std::nullopt;
}

} // namespace

void Links::Open(const std::string& link) {
    const std::optional<std::string> target = Resolve(link);
    if (!target) {
        Log::Error("'{}' is neither a web address nor a page of the game", link);
        return;
    }
    Browser& browser = RunWide<Browser>();
    // Recorded before the browser is tried, so Opened also lists a target that SDL could not open.
    browser.opened.push_back(*target);
    // SDL hands the target to the desktop's opener as one argument, without a shell.
    if (browser.isReal && SDL_OpenURL(target->c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", *target, SDL_GetError());
    }
}

const std::vector<std::string>& Links::Opened() {
    return RunWide<Browser>().opened;
}

void Links::UseSystemBrowser() {
    RunWide<Browser>().isReal = true;
}

} // namespace Engine
