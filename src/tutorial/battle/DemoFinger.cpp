/*
 * Shows by example how something is dragged: a copied finger stands beside its home object, picks
 * up a copy of an item, carries it to where a world object appears on screen, and puts it down.
 * Show must come first, because the other non-static methods work on the finger it finds. The
 * class only supplies the movements; its callers decide when each one runs, prompted by the events
 * of the finger's clips.
 */
#include "tutorial/battle/DemoFinger.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"
#include "tutorial/battle/TutorialStage.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float ReferenceWidth = 1080;
constexpr float PickedUpScale = 1.2f;
constexpr float PutDownScale = 0.75f;

} // namespace

void DemoFinger::Show(const Template<>& group, Ref<SpotlightOverlay> spotlight, Ref<Object> home, Side side) {
    const Ref<Object> copy = Instantiate(group, spotlight->GetObject());
    PlaceAtHeight(copy->Child(0), spotlight->Hole().max.y);
    PlaceAtHeight(copy->Child(1), spotlight->Hole().min.y);
    // Picture() looks below fingerAnim, so the finger must be set before its handler is fetched,
    // and _home and _side before GoHome reads them.
    fingerAnim = copy->Child(2);
    ftueAnimHandler = Picture()->Get<FTUEAnimHandler>();
    _home = home;
    _side = side;
    GoHome();
}

void DemoFinger::GoHome() const {
    // With a home at x 500 that is 200 wide, Right (1) gives 600 and Left (-1) gives 400. The home
    // is read anew on each call, so the finger follows one that has moved.
    fingerAnim->SetPosition(_home->Position() + Vec2(static_cast<float>(_side) * _home->Size().x / 2, 0));
}

Ref<Object> DemoFinger::PickUp(const Template<>& item, Ref<Object> parent, bool isMirrored) const {
    const Ref<Object> copy = Instantiate(item, parent, Grip()->Position());
    // A screen 540 wide gives 540 / 1080 * 1.2 = 0.6 of the template's scale; a mirrored copy gets
    // -0.6 in x only.
    const Vec2 scale = copy->LocalScale() * (Screen::Size().x / ReferenceWidth) * PickedUpScale;
    copy->SetLocalScale({isMirrored ? -scale.x : scale.x, scale.y});
    return copy;
}

Tween DemoFinger::Carry(Ref<Object> object, Ref<Object> worldTarget, float seconds) {
    // The screen point is worked out once, when the tween is made, so a target or camera that
    // moves later does not bend the path.
    const Vec2 onScreen = Camera::Main()->WorldToScreen(worldTarget->Position());
    return Tweens::Move(object, onScreen, seconds).SetEase(Ease::InOutQuad);
}

Tween DemoFinger::PutDown(Ref<Object> item, float seconds) {
    // This multiplies the current scale, so a mirrored item stays mirrored, and one picked up at
    // 1.2 ends at 0.9.
    return Tweens::Scale(item, item->LocalScale() * PutDownScale, seconds);
}

} // namespace Tarnwick::Brennova
