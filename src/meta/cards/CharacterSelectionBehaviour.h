#pragma once

#include "engine/content/Calls.h"
#include "engine/ui/Selectable.h"
#include "meta/cards/CharacterView.h"

namespace Tarnwick::Brennova::Main::UI {

/// Reports when its card gains or loses the focus, by a tap or from code.
class CharacterSelectionBehaviour final : public Selectable {
public:
    Event<Ref<CharacterView>> onSelect;
    Event<Ref<CharacterView>> onDeselect;

    void OnSelect() override {
        InvokeAll(_selectCalls);
        onSelect.Raise(_characterView);
    }

    void OnDeselect() override {
        InvokeAll(_deselectCalls);
        onDeselect.Raise(_characterView);
    }

    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("_characterView", _characterView)("onSelect", _selectCalls)("onDeselect", _deselectCalls);
    }

private:
    void OnCreate() override {
        if (!_characterView) {
            _characterView = GetObject()->Get<CharacterView>();
        }
    }

    Ref<CharacterView> _characterView;
    /// The listeners wired in content.
    std::vector<Call> _selectCalls;
    std::vector<Call> _deselectCalls;
};

} // namespace Tarnwick::Brennova::Main::UI
