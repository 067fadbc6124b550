#pragma once

#include "engine/ui/Selectable.h"
#include "meta/cards/CharacterView.h"

namespace Tarnwick::Brennova::Main::UI {

/// Reports when its card gains or loses the focus, by a tap or from code.
class CharacterSelectionBehaviour final : public Selectable {
public:
    Event<Ref<CharacterView>> onSelect;
    Event<Ref<CharacterView>> onDeselect;

    void OnSelect() override { onSelect.Raise(_characterView); }
    void OnDeselect() override { onDeselect.Raise(_characterView); }

    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("_characterView", _characterView);
    }

private:
    void OnCreate() override {
        if (!_characterView) {
            _characterView = GetObject()->Get<CharacterView>();
        }
    }

    Ref<CharacterView> _characterView;
};

} // namespace Tarnwick::Brennova::Main::UI
