/*
 * Adds the concrete graphics components to the registry; the bases WorldGraphic and Overlay are
 * abstract and stay out.
 */
#include "engine/Register.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<Camera, LineRenderer, ParticleSystem, SortingGroup, SpriteRenderer>();
}

} // namespace Engine
