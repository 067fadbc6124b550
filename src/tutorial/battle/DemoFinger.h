#pragma once

#include "core/startup/FTUEAnimHandler.h"
#include "engine/animation/Tween.h"
#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {

/// The finger that shows a drag, over and over, until its spotlight goes.
///
/// Its group's children are a mark for the hole's top edge, one for the bottom edge, and the finger. The finger's
/// own are its grip, where what it carries starts, and its picture, whose clips time the demo.
class DemoFinger {
public:
    /// The clips' events: the finger has pressed down, and it has faded out at the end of its way.
    static constexpr int Pressed = 1;
    static constexpr int Gone = 2;
    static constexpr float DragSeconds = 2;

    enum class Side { Left = -1, Right = 1 };

    /// Puts a copy of the group under the spotlight, with the finger at that side of `home`.
    void Show(const Template<>& group, Ref<SpotlightOverlay> spotlight, Ref<Object> home, Side side);
    void GoHome() const;

    Ref<Object> Finger() const { return fingerAnim; }
    Ref<Object> Grip() const { return fingerAnim->Child(0); }
    Ref<Object> Picture() const { return fingerAnim->Child(1); }
    Ref<FTUEAnimHandler> AnimHandler() const { return ftueAnimHandler; }

    /// A copy of the template, enlarged as if picked up, at the grip.
    Ref<Object> PickUp(const Template<>& item, Ref<Object> parent, bool isMirrored) const;
    /// Takes something on the canvas to where an object of the world is seen.
    static Tween Carry(Ref<Object> object, Ref<Object> worldTarget, float seconds = DragSeconds);
    /// Shrinks what was picked up, as if put down.
    static Tween PutDown(Ref<Object> item, float seconds);

private:
    Ref<Object> fingerAnim;
    Ref<FTUEAnimHandler> ftueAnimHandler;
    Ref<Object> _home;
    Side _side = Side::Right;
};

} // namespace Tarnwick::Brennova
