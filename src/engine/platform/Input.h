#pragma once

#include <optional>

#include "engine/scene/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The first finger, or the left mouse button. It begins and ends in different frames, however short it was.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, with y upwards.
    Vec2 position{0};
    /// How far it has moved since the last frame.
    Vec2 delta{0};
};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space
};
// clang-format on

/// The touch and the keys of this frame. They stay the same from the frame's start to its end.
namespace Input {

/// Present from the frame in which it begins to the frame in which it ends.
std::optional<Touch> CurrentTouch();
/// Where the touch is, or last was.
Vec2 TouchPosition();
bool TouchEnded();

/// Went down in this frame.
bool KeyDown(Key key);
bool KeyHeld(Key key);
/// Went up in this frame.
bool KeyUp(Key key);

} // namespace Input

/// What the window or a driver has seen since the last frame. An event that makes no sense, such as a move
/// without a touch, is dropped.
namespace InputQueue {

void TouchDown(Vec2 position);
void TouchMove(Vec2 position);
void TouchUp();
void PressKey(Key key);
void ReleaseKey(Key key);
/// For a window that loses the focus, and so will not see the releases.
void ReleaseAll();
/// True when the finger is up and the game has seen all that it did.
bool IsAtRest();

/// Makes the new frame's touch and keys. A second change of the same finger or key waits for the next frame.
void Apply();

} // namespace InputQueue

} // namespace Engine
