#pragma once

#include "engine/content/Calls.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Makes its toggles exclusive: one that goes on switches the others off, and the one that is on stays on when tapped.
class ToggleGroup final : public Component {};

/// A control that a tap switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<ToggleGroup> group;
    /// Shown only while it is on.
    Ref<Object> whenOn;
    /// The listeners wired in content, which get the new value and run before `ValueChanged`.
    std::vector<BoolCall> onValueChanged;
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    /// The toggle of the group that goes off reports first.
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    std::vector<Ref<Toggle>> OthersOn() const;
    void ShowState();

    bool _isOn = false;
};

} // namespace Engine
