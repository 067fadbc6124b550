/*
 * Answers questions about the scene by reading the object tree, screen rectangles and the
 * pointer's own test for touches. Find ranks what ActiveObjects collects, and nothing is cached,
 * so a result holds only until the scene changes.
 */
#include "playtest/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Tarnwick::Brennova {

namespace {

void CollectActive(const std::vector<std::unique_ptr<Object>>& objects, std::vector<Ref<Object>>& active) {
    for (const auto& object : objects) {
        // An inactive object's whole branch is skipped, as nothing below it can be active in the
        // hierarchy.
        if (object->IsActiveInHierarchy()) {
            active.emplace_back(object.get());
            CollectActive(object->OwnedChildren(), active);
        }
    }
}

} // namespace

std::vector<Ref<Object>> Sight::ActiveObjects() {
    std::vector<Ref<Object>> active;
    CollectActive(World::Current().Roots(), active);
    return active;
}

Ref<Object> Sight::Find(std::string_view pathEnd) {
    const std::string wholeNames = fmt::format("/{}", pathEnd);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
    const std::string_view nameEnd = pathEnd.substr(pathEnd.rfind('/') + 1);
    Ref<Object> best;
    std::pair<bool, bool> bestRank;
    for (const Ref<Object>& object : ActiveObjects()) {
        if (!object->Name().ends_with(nameEnd)) {
            continue;
        }
        const std::string path = '/' + object->Path();
        if (!path.ends_with(pathEnd)) {
            continue;
        }
        // Pairs compare left first: for "Button", a covered "/A/Button" beats a tappable
        // "/A/BigButton", as only the former ends in "/Button".
        const std::pair rank(path.ends_with(wholeNames), IsTappable(object));
        if (!best || rank > bestRank) {
            best = object;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<Rect> Sight::RectOf(Ref<Object> object) {
    if (object->HasRect()) {
        return ScreenRect(*object);
    }
    for (const Ref<WorldGraphic>& graphic : object->GetAll<WorldGraphic>()) {
        if (const std::optional<Rect> bounds = graphic->IsEnabled() ? graphic->ScreenBounds() : std::nullopt) {
            return bounds;
        }
    }
    return std::nullopt;
}

Vec2 Sight::CenterOf(Ref<Object> object) {
    if (const std::optional<Rect> rect = RectOf(object)) {
        return rect->Center();
    }
    // Under an overlay a position is already in screen pixels; elsewhere the main view has to map
    // it from the world.
    return object->GetAbove<Overlay>() ? object->Position() : Camera::MainView() * object->Position();
}

bool Sight::IsTappable(Ref<Object> object) {
    return Pointer::IsTappable(*object);
}

} // namespace Tarnwick::Brennova
