/*
 * Surrounds a target with dimming panels and takes the spotlight through its phases. Show opens
 * it, reusing the object of an earlier one; a tap goes through Dismiss to a fade-out, then End
 * runs the dismiss action and Close destroys the object, unless that action has shown another
 * spotlight on it. Static calls find the spotlight through one run-wide reference. Fades in both
 * directions share one handle, so the old fade is stopped before the next starts.
 */
#include "tutorial/spotlight/SpotlightOverlay.h"

#include "engine/ui/Canvas.h"

namespace Tarnwick::Brennova {

// Closed is tested on its own, so a spotlight counts as gone from the moment Close is called.
Ref<SpotlightOverlay> SpotlightOverlay::Current() {
    const Ref<SpotlightOverlay> latest = RunWide<Ref<SpotlightOverlay>>();
    return latest && latest->IsActiveAndEnabled() && latest->_phase != Phase::Closed ? latest : nullptr;
}

Ref<SpotlightOverlay> SpotlightOverlay::Create() {
    const Ref<Object> object = Object::Create("Spotlight");
    object->Add<Canvas>();
    const Ref<SpotlightOverlay> spotlight = object->Add<SpotlightOverlay>();
    spotlight->_group = object->Add<CanvasGroup>();
    return RunWide<Ref<SpotlightOverlay>>() = spotlight;
}

Rect SpotlightOverlay::ScreenBounds(Ref<Object> target) {
    return ScreenRect(*target);
}

// An earlier spotlight that is still showing runs its dismiss action, as if tapped. One that is
// fading out keeps the choice made when it was dismissed. Its fade is stopped first, or it would
// go on to close the object now in use again.
Ref<SpotlightOverlay> SpotlightOverlay::Show(Ref<Object> target, SpotlightOptions options) {
    // Measured before End, whose dismiss action may change the scene.
    const Rect bounds = ScreenBounds(target);
    const Ref<SpotlightOverlay> spotlight = Current() ? Current() : Create();
    if (spotlight->_phase != Phase::Idle) {
        spotlight->_runsDismissAction |= spotlight->IsShowing();
        spotlight->_fade.Stop();
        spotlight->End();
    }
    spotlight->Open(bounds, std::move(options));
    return spotlight;
}

void SpotlightOverlay::Open(const Rect& bounds, SpotlightOptions options) {
    _options = std::move(options);
    // A target from (100, 200) to (300, 400) with paddings of 50 gives a hole from (50, 150) to
    // (350, 450).
    _hole = {bounds.min - Vec2(_options.paddingLeft, _options.paddingBottom),
             bounds.max + Vec2(_options.paddingRight, _options.paddingTop)};
    GetObject()->Get<Canvas>()->order = _options.sortOrder;

    const Vec2 screen = Screen::Size();
    // Top and bottom take the screen's full width, left and right just the hole's height, so no
    // two panels overlap and dim a place twice.
    PlacePanel("Top", {0, 1}, {1, 1}, {{0, _hole.max.y}, screen});
    const Ref<Image> bottom = PlacePanel("Bottom", {0, 0}, {1, 0}, {{0, 0}, {screen.x, _hole.min.y}});
    PlacePanel("Left", {0, 0.5f}, {0, 0.5f}, {{0, _hole.min.y}, {_hole.min.x, _hole.max.y}});
    PlacePanel("Right", {1, 0.5f}, {1, 0.5f}, {{_hole.max.x, _hole.min.y}, {screen.x, _hole.max.y}});
    if (_options.bottomSprite) {
        ShowFrameSprite(*bottom, _options.bottomSprite);
    }
    if (_options.frameSprite) {
        const Ref<Image> frame = PlacePanel("Center", Vec2(0.5f), Vec2(0.5f), _hole);
        ShowFrameSprite(*frame, _options.frameSprite);
        frame->raycastTarget = _options.frameCatchesTaps;
    } else if (const Ref<Object> oldFrame = GetObject()->Find("panelCenter")) {
        oldFrame->SetActive(false);
    }

    _phase = Phase::Showing;
    _fade.Stop();
    _fade = StartRoutine(Fade(0, 1));
}

Ref<Image> SpotlightOverlay::PlacePanel(const std::string& side, Vec2 anchorMin, Vec2 anchorMax, const Rect& area) {
    const std::string name = "panel" + side;
    Ref<Object> panel = GetObject()->Find(name);
    if (!panel) {
        panel = Object::Create(name, GetObject());
        panel->Add<Image>();
    }
    panel->SetActive(true);
    panel->SetLayout({anchorMin, anchorMax});
    // A hole that reaches past the screen's edge would give a negative size: a left side at -20
    // makes the left panel 0 wide.
    panel->SetSize(glm::max(area.Size(), 0.0f));
    panel->SetPosition(area.Center());

    const Ref<Image> image = panel->Get<Image>();
    image->sprite = {};
    image->color = _options.dimColor;
    return image;
}

void SpotlightOverlay::ShowFrameSprite(Image& image, Sprite sprite) const {
    image.sprite = sprite;
    image.color = _options.frameColor;
    image.type = _options.frameImageType;
    image.pixelsPerUnitMultiplier = _options.pixelsPerUnitMultiplier;
}

void SpotlightOverlay::OnPointerDown(const PointerEvent&) {
    if (_options.dismissOnTap) {
        Dismiss(true);
    }
}

// Acts just while showing, so a second tap during the fade-out neither restarts it nor changes
// whether the action runs.
void SpotlightOverlay::Dismiss(bool runsDismissAction) {
    const Ref<SpotlightOverlay> spotlight = Current();
    if (spotlight && spotlight->IsShowing()) {
        spotlight->_runsDismissAction = runsDismissAction;
        spotlight->_fade.Stop();
        spotlight->_fade = spotlight->StartRoutine(spotlight->FadeOutAndEnd());
    }
}

Routine SpotlightOverlay::FadeOut() {
    // The caller may outlive this component, so only the handle is awaited.
    Dismiss(false);
    const RoutineHandle fade = _fade;
    co_await fade;
}

Routine SpotlightOverlay::FadeOutAndEnd() {
    _phase = Phase::FadingOut;
    co_await Fade(1, 0);
    End();
    // The dismiss action may have shown the next spotlight on this object.
    if (_phase == Phase::Idle) {
        Close();
    }
}

// With a duration of 0.25, a fade-in stands at 0.4 after 0.1 seconds. A duration of 0 skips the
// loop and sets the final value at once.
Routine SpotlightOverlay::Fade(float from, float to) {
    const float duration = _options.fadeDuration;
    for (float passed = 0; passed < duration; passed += Time::Delta(TimeBase::Real)) {
        _group->alpha = glm::mix(from, to, passed / duration);
        co_await NextFrame();
    }
    _group->alpha = to;
}

void SpotlightOverlay::End() {
    // Idle comes first, so that a Show from within the action reopens this object without ending
    // it again.
    _phase = Phase::Idle;
    // The action is copied because such a Show replaces _options while it runs. The flag is
    // cleared beforehand, so the next spotlight starts without it.
    if (const auto action = _options.dismissAction; std::exchange(_runsDismissAction, false) && action) {
        Guarded(action);
    }
}

void SpotlightOverlay::Close() {
    _phase = Phase::Closed;
    _fade.Stop();
    GetObject()->Destroy();
}

} // namespace Tarnwick::Brennova
