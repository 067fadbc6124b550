/*
 * Tests a touch by bringing its point back into the object's own coordinates, and names the fields
 * that content sets.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace Engine {

bool Graphic::TakesTouchAt(Vec2 point) const {
    const Object& object = *GetObject();
    const Rect area = raycastPadding.Around(object.LocalRect());
    // Tested before the inverse is used, which an object scaled to 0 lacks.
    const Vec2 sizeOnScreen = object.ToWorld().Bounds(area).Size();
    return raycastTarget && sizeOnScreen.x * sizeOnScreen.y > 0 && area.Contains(object.ToWorld().Inverse() * point);
}

void Graphic::Describe(Fields& fields) {
    fields("color", color)("raycastTarget", raycastTarget)("raycastPadding", raycastPadding);
}

} // namespace Engine
