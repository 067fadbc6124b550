/*
 * Makes the interface's components known to the registry and hooks its work into the frame:
 * touches in the input step, then layout, scroll views and sliders in the layout step.
 */
#include "engine/Register.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Instances.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

template <class Control> void SettleAll() {
    for (const Ref<Control>& control : Instances<Control>::Running()) {
        // Each control has a guard of its own, not one around the whole loop.
        Guarded([&] { control->Settle(); });
    }
}

} // namespace

void RegisterUi(Registry& registry) {
    registry.Add<Canvas, WorldCanvas, CanvasGroup, RectClip, Image, Label>();
    registry.Add<Selectable, Button, Toggle, ToggleGroup, Slider, ScrollView>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, ContentFitter, LayoutIgnore>();

    registry.AddStep(FrameStep::Input, [] { Pointer::Current().Update(); });
    registry.AddStep(FrameStep::Layout, UpdateLayouts);
    // Added after UpdateLayouts, because settling reads content sizes that the layouts may have
    // just changed.
    registry.AddStep(FrameStep::Layout, SettleAll<ScrollView>);
    registry.AddStep(FrameStep::Layout, SettleAll<Slider>);
}

} // namespace Engine
