#pragma once

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

/// Fades of all the graphics that are shown on and below an object. A fade still under way is completed first.
namespace Tarnwick::Brennova::Main::UI::GraphicFades {

/// Each graphic goes from `startAlpha` to the alpha that it had.
Sequence In(Ref<Object> element, float seconds, float startAlpha = 0);
/// Each graphic regains its colour at the end, so the caller hides the element or moves it out of sight.
Sequence Out(Ref<Object> element, float seconds);

} // namespace Tarnwick::Brennova::Main::UI::GraphicFades
