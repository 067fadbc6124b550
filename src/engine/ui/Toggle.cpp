/*
 * Switches a toggle and keeps its group exclusive, updating states before listeners hear of them.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/World.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    const std::vector<Ref<Toggle>> others = OthersOn();
    // The only one that is on in a group can't be switched off.
    if (isOn == _isOn || (!isOn && group && others.empty())) {
        return;
    }
    // Set before the others go off: each of them must find this one on, or it would refuse as the
    // last.
    _isOn = isOn;
    ShowState();
    if (isOn) {
        for (const Ref<Toggle>& other : others) {
            other->SetIsOn(false);
        }
    }
    InvokeAll(onValueChanged, isOn);
    ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

std::vector<Ref<Toggle>> Toggle::OthersOn() const {
    // Hidden toggles count as well, so one that is on but not shown still gets switched off.
    auto toggles = group ? FindAllInScene<Toggle>(Hidden::Include) : std::vector<Ref<Toggle>>();
    std::erase_if(toggles, [this](const auto& each) { return each == this || each->group != group || !each->_isOn; });
    return toggles;
}

void Toggle::ShowState() {
    if (whenOn) {
        whenOn->SetActive(_isOn);
    }
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn)("group", group)("whenOn", whenOn)("onValueChanged", onValueChanged);
}

} // namespace Engine
