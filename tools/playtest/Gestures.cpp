/*
 * Builds touches and key presses as routines that queue input and then wait until a frame has
 * played it. Larger gestures are made by awaiting smaller ones, so each step is seen in a frame of
 * its own.
 */
#include "playtest/Gestures.h"

#include "playtest/Sight.h"

namespace Tarnwick::Brennova {

namespace {

/// What is queued in the middle of a frame is not seen before the next.
Routine InputPlayed() {
    co_await NextFrame();
    co_await EndOfFrame();
}

} // namespace

Routine Gestures::Down(Vec2 position) {
    InputQueue::TouchDown(position);
    co_await InputPlayed();
}

Routine Gestures::MoveTo(Vec2 position, float seconds) {
    const Vec2 start = Input::TouchPosition();
    // Half a second at 60 frames a second makes 30 moves, the last exactly on the target. At least
    // one is made, so 0 seconds is a single jump.
    const int frames = std::max(RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputQueue::TouchMove(glm::mix(start, position, static_cast<float>(frame) / static_cast<float>(frames)));
        co_await InputPlayed();
    }
}

Routine Gestures::Up() {
    InputQueue::TouchUp();
    co_await InputPlayed();
}

Routine Gestures::Tap(Vec2 position) {
    co_await Down(position);
    co_await Up();
}

Routine Gestures::Tap(Ref<Object> object) {
    // The centre is worked out at the call, so the touch does not follow an object that moves
    // afterwards.
    return Tap(Sight::CenterOf(object));
}

Routine Gestures::Drag(Vec2 from, Vec2 to, float seconds) {
    constexpr float RestSeconds = 0.1f;
    co_await Down(from);
    co_await MoveTo(to, seconds);
    // Holds the finger still at the end before it is lifted.
    co_await RealSeconds(RestSeconds);
    co_await Up();
}

Routine Gestures::Press(Key key) {
    InputQueue::PressKey(key);
    // Without this wait, press and release would be queued for the same frame.
    co_await InputPlayed();
    InputQueue::ReleaseKey(key);
    co_await InputPlayed();
}

} // namespace Tarnwick::Brennova
