/*
 * Turns the scene into JSON: Look walks the active objects in Sight's order, and Describe makes
 * one entry of each from its components, rectangle, label and tappability.
 */
#include "playtest/Look.h"

#include "engine/ui/Label.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

using Json = nlohmann::ordered_json;

/// To a hundredth of a pixel, which spares the reader the noise of floats.
double Tidy(float pixels) {
    return std::round(pixels * 100.0) / 100;
}

Json Describe(Ref<Object> object) {
    Json entry = {{"path", object->Path()}, {"components", Json::array()}};
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        entry["components"].push_back(ClassName(typeid(*component.Get())));
    }
    if (const std::optional<Rect> rect = Sight::RectOf(object)) {
        const Vec2 size = rect->Size();
        // With y upwards the upper edge is max.y, so on a screen 1000 high a max.y of 900 is
        // listed as a top of 100.
        entry["rect"] = {Tidy(rect->min.x), Tidy(Screen::Size().y - rect->max.y), Tidy(size.x), Tidy(size.y)};
    }
    // A missing or disabled label leaves both keys out, so a reader must not count on them.
    if (const Ref<Label> label = object->Get<Label>(); label && label->IsEnabled()) {
        entry["text"] = label->PlainText();
        entry["clipped"] = label->IsClipped();
    }
    entry["tappable"] = Sight::IsTappable(object);
    return entry;
}

} // namespace

Json Look() {
    Json objects = Json::array();
    for (const Ref<Object>& object : Sight::ActiveObjects()) {
        objects.push_back(Describe(object));
    }
    return objects;
}

} // namespace Tarnwick::Brennova
