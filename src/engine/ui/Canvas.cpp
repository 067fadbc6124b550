/*
 * Paints what lies below a canvas by walking its tree with WalkCanvas and giving each graphic a
 * painter that PainterFor builds from its surroundings. Canvas paints onto the screen directly,
 * while WorldCanvas first undoes its own transform, because the walk reports world positions.
 * ScreenRect makes the same conversion for a single rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

// The clip is in world positions, so it passes through the canvas painter's transform and not
// through the component's own place.
Painter PainterFor(const Component& component, const Surroundings& surroundings, const Painter& canvas) {
    const Painter faded = canvas.WithAlpha(surroundings.alpha);
    Affine place = component.GetObject()->ToWorld();
    place.origin += surroundings.shift;
    return (surroundings.clip ? faded.WithClip(canvas.Transform().Bounds(*surroundings.clip)) : faded).WithLocal(place);
}

} // namespace

void Canvas::OnCreate() {
    Object& object = *GetObject();
    const bool isNested = object.Parent() && object.Parent()->GetAbove<Canvas>();
    if (!isNested || !object.HasRect()) {
        object.SetLayout(RectLayout::WholeScreen());
        object.SetAnchoredPosition(Vec2(0));
    }
}

// A WorldCanvas is skipped as a guest because this walk already visits the graphics below it;
// painting it as well would draw them twice.
void Canvas::Paint(const Painter& screen) const {
    WalkCanvas(*this, [&](const Component& component, const Surroundings& surroundings) {
        if (surroundings.alpha <= 0) {
            return;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            graphic->Paint(PainterFor(component, surroundings, screen));
        } else if (const auto* guest = dynamic_cast<const WorldGraphic*>(&component);
                   guest && !dynamic_cast<const WorldCanvas*>(guest)) {
            guest->Paint(PainterFor(component, surroundings, screen));
        }
    });
}

void WorldCanvas::Paint(const Painter& painter) const {
    // For an unrotated, unscaled canvas at x 300, a graphic at 320 comes out at 20 from the
    // painter's origin.
    const Painter world = painter.WithLocal(GetObject()->ToWorld().Inverse());
    WalkCanvas(*this, [&](const Component& component, const Surroundings& surroundings) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            graphic->Paint(PainterFor(component, surroundings, world));
        }
    });
}

Rect ScreenRect(const Object& object) {
    const Ref<WorldCanvas> canvas = object.GetAbove<WorldCanvas>();
    const Affine toScreen = canvas ? canvas->ToScreen() * canvas->GetObject()->ToWorld().Inverse() : Affine();
    return (toScreen * object.ToWorld()).Bounds(object.LocalRect());
}

} // namespace Engine
