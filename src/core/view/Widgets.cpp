/*
 * Brings panels and toggle groups to their starting state on enable, and exposes the label
 * colouring to toggles.
 */
#include "core/view/Widgets.h"

namespace Tarnwick::Brennova {

void PanelAnimController::OnEnable() {
    if (!_animator) {
        _animator = GetObject()->Get<Animator>();
    }
    _animator->SetTrigger("Play");
}

void ToggleGroupInitializer::OnCreate() {
    const Ref<ToggleGroup> group = GetObject()->Get<ToggleGroup>();
    toggles = FindAllInScene<Toggle>();
    // The search covers the whole scene, so toggles of other groups are dropped here.
    std::erase_if(toggles, [&](const Ref<Toggle>& toggle) { return toggle->group != group; });

    // With a default from another group cleared, OnEnable just switches the group's toggles off.
    if (defaultToggle && defaultToggle->group != group) {
        defaultToggle = nullptr;
        Log::Error("Toggle group doesn't contain the default toggle specified.");
    }
}

void ToggleGroupInitializer::OnEnable() {
    for (const Ref<Toggle>& toggle : toggles) {
        // The list dates from OnCreate, so a toggle may be gone by now. The default is skipped
        // here and switched on last.
        if (toggle && toggle != defaultToggle) {
            toggle->SetIsOn(false);
        }
    }
    if (defaultToggle) {
        defaultToggle->SetIsOn(true);
    }
}

void FontColorChanger::Expose(Actions& actions) {
    actions("ToggleValueChanged", this, &FontColorChanger::ToggleValueChanged);
}

} // namespace Tarnwick::Brennova
