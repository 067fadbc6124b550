/*
 * Turns events that come at uneven moments into a state that holds still for a frame. The
 * InputQueue functions record touches in a queue and key events as a count of changes, and Apply
 * takes at most one step from each. The Input functions read what the last Apply left, so an event
 * shows only after the next one. Finger and keyboard state are both kept through RunWide.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/scene/Run.h"

namespace Engine {

namespace {

struct Finger {
    std::deque<Touch> waiting;
    /// Whether it is down once all that waits has been applied.
    bool endsDown = false;
    std::optional<Touch> touch;
    Vec2 position{0};

    Vec2 LatestPosition() const { return waiting.empty() ? position : waiting.back().position; }

    // A tap whose press and release arrive together gives Began, then Ended, then no touch, over
    // three calls. Began has no delta, because the step from the last touch's position is not a
    // move.
    void Advance() {
        if (!waiting.empty()) {
            touch = waiting.front();
            waiting.pop_front();
            touch->delta = touch->phase == TouchPhase::Began ? Vec2(0) : touch->position - position;
            position = touch->position;
        } else if (endsDown) {
            touch = Touch{TouchPhase::Stationary, position};
        } else {
            touch.reset();
        }
    }
};

struct KeyState {
    int waitingChanges = 0;
    bool isHeld = false;
    bool hasChanged = false;

    // An odd count of waiting changes means that the key ends opposite to isHeld. Pressing and
    // releasing a key that is up makes the count 1, then 2; a repeated press adds nothing.
    void Queue(bool isDown) {
        const bool endsDown = isHeld != (waitingChanges % 2 == 1);
        waitingChanges += isDown != endsDown;
    }

    void Advance() {
        hasChanged = waitingChanges > 0;
        if (hasChanged) {
            --waitingChanges;
            isHeld = !isHeld;
        }
    }

    bool WentDown() const { return hasChanged && isHeld; }
};

using Keyboard = std::array<KeyState, static_cast<std::size_t>(Key::Space) + 1>;

// Space must stay the last Key, since it sets the array's size.
KeyState& StateOf(Key key) {
    return RunWide<Keyboard>()[static_cast<std::size_t>(key)];
}

} // namespace

std::optional<Touch> Input::CurrentTouch() {
    return RunWide<Finger>().touch;
}

Vec2 Input::TouchPosition() {
    return RunWide<Finger>().position;
}

bool Input::TouchEnded() {
    const std::optional<Touch> touch = CurrentTouch();
    return touch && touch->phase == TouchPhase::Ended;
}

bool Input::KeyDown(Key key) {
    return StateOf(key).WentDown();
}

bool Input::KeyHeld(Key key) {
    return StateOf(key).isHeld;
}

bool Input::KeyUp(Key key) {
    return StateOf(key).hasChanged && !StateOf(key).isHeld;
}

void InputQueue::TouchDown(Vec2 position) {
    Finger& finger = RunWide<Finger>();
    if (!std::exchange(finger.endsDown, true)) {
        finger.waiting.push_back({TouchPhase::Began, position});
    }
}

void InputQueue::TouchMove(Vec2 position) {
    Finger& finger = RunWide<Finger>();
    if (!finger.endsDown || position == finger.LatestPosition()) {
        return;
    }
    // Merging moves keeps a fast pointer from falling frames behind. The delta is measured in
    // Advance, so no distance is lost.
    if (!finger.waiting.empty() && finger.waiting.back().phase == TouchPhase::Moved) {
        finger.waiting.back().position = position;
    } else {
        finger.waiting.push_back({TouchPhase::Moved, position});
    }
}

void InputQueue::TouchUp() {
    Finger& finger = RunWide<Finger>();
    if (std::exchange(finger.endsDown, false)) {
        finger.waiting.push_back({TouchPhase::Ended, finger.LatestPosition()});
    }
}

void InputQueue::PressKey(Key key) {
    StateOf(key).Queue(true);
}

void InputQueue::ReleaseKey(Key key) {
    StateOf(key).Queue(false);
}

void InputQueue::ReleaseAll() {
    TouchUp();
    for (KeyState& key : RunWide<Keyboard>()) {
        key.Queue(false);
    }
}

bool InputQueue::IsAtRest() {
    const Finger& finger = RunWide<Finger>();
    return !finger.endsDown && finger.waiting.empty();
}

void InputQueue::Apply() {
    RunWide<Finger>().Advance();
    for (KeyState& key : RunWide<Keyboard>()) {
        key.Advance();
    }
}

} // namespace Engine
