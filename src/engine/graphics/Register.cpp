#include "engine/Register.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<Camera, SortingGroup, SpriteRenderer>();
}

} // namespace Engine
