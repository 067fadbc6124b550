#pragma once

#include "core/Prelude.h"
#include "engine/platform/Input.h"

/// What a hand does, as routines that feed the real input queue. Each ends once the game has played a whole frame
/// with its last event. Positions are the game's own: screen pixels with y upwards.
namespace Tarnwick::Brennova::Gestures {

constexpr float DragSeconds = 0.25f;

Routine Down(Vec2 position);
/// Slides the finger in a straight line; without a duration, in one frame.
Routine MoveTo(Vec2 position, float seconds = 0);
Routine Up();

Routine Tap(Vec2 position);
/// Taps the object's centre, whatever may lie over it.
Routine Tap(Ref<Object> object);
/// Rests at the end before it lets go, so that nothing is flung.
Routine Drag(Vec2 from, Vec2 to, float seconds = DragSeconds);

/// Holds the key for one frame and releases it in the next.
Routine Press(Key key);

} // namespace Tarnwick::Brennova::Gestures
