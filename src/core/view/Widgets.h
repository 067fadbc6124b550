#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Tarnwick::Brennova {

/// Fires the trigger "Play" of a panel's animator each time the panel is shown.
class PanelAnimController final : public Component {
public:
    void Describe(Fields& fields) override { fields("_animator", _animator); }

private:
    void OnEnable() override;

    /// That of its own object unless set.
    Ref<Animator> _animator;
};

/// Puts the toggle group of its object back to one toggle each time it is enabled.
class ToggleGroupInitializer final : public Component {
public:
    void Describe(Fields& fields) override { fields("defaultToggle", defaultToggle); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Toggle> defaultToggle;
    std::vector<Ref<Toggle>> toggles;
};

/// Colours a toggle's label by its state.
class FontColorChanger final : public Component {
public:
    Color Selected;
    Color Disabled;
    Ref<Label> Text;

    void ToggleValueChanged(bool value) { Text->color = value ? Selected : Disabled; }

    void Describe(Fields& fields) override { fields("Selected", Selected)("Disabled", Disabled)("Text", Text); }
    void Expose(Actions& actions) override;
};

} // namespace Tarnwick::Brennova
