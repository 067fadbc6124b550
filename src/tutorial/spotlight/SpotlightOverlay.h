#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Handlers.h"
#include "tutorial/spotlight/SpotlightOptions.h"

namespace Tarnwick::Brennova {

/// Dims the screen round one rectangle and keeps touches from all else. A scene has at most one, made when first
/// shown and destroyed when dismissed, together with whatever the tutorials have put below it.
///
/// Its children are, by index: the top, bottom, left and right panels, the frame, and then the tutorials' own.
class SpotlightOverlay final : public Component, public IPointerDownHandler {
public:
    /// The run's options for every Show that brings none. Changing them leaves a spotlight that is showing alone.
    static SpotlightOptions& DefaultOptions() { return RunWide<SpotlightOptions>(); }
    /// Empty when there is none, or it has been closed.
    static Ref<SpotlightOverlay> Current();

    /// Fades in round the target. An earlier spotlight ends at once, and its object is used again.
    static Ref<SpotlightOverlay> Show(Ref<Object> target, SpotlightOptions options = DefaultOptions());
    /// Fades out the spotlight, if one is showing.
    static void Dismiss(bool runsDismissAction);
    static Rect ScreenBounds(Ref<Object> target);

    /// The same fade as a routine for the caller to start. It never runs the dismiss action.
    Routine FadeOut();
    /// Destroys it without a fade.
    void Close();

    /// From Show until a fade-out begins.
    bool IsShowing() const { return _phase == Phase::Showing; }
    const SpotlightOptions& Options() const { return _options; }
    /// The padded hole, in screen pixels.
    const Rect& Hole() const { return _hole; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    enum class Phase { Idle, Showing, FadingOut, Closed };

    static Ref<SpotlightOverlay> Create();

    void Open(const Rect& bounds, SpotlightOptions options);
    Ref<Image> PlacePanel(const std::string& side, Vec2 anchorMin, Vec2 anchorMax, const Rect& area);
    void ShowFrameSprite(Image& image, Sprite sprite) const;
    Routine Fade(float from, float to);
    Routine FadeOutAndEnd();
    void End();

    SpotlightOptions _options;
    Rect _hole;
    Phase _phase = Phase::Idle;
    bool _runsDismissAction = false;
    Ref<CanvasGroup> _group;
    RoutineHandle _fade;
};

} // namespace Tarnwick::Brennova
