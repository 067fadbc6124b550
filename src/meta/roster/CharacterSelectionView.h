#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "meta/roster/CardScreen.h"

namespace Tarnwick::Brennova::Main::UI {

/// The slot picker: tapping a member of the team gives its slot to the candidate. It takes one swap for each opening.
class CharacterSelectionView final : public CardScreen {
public:
    /// The candidate's card.
    Ref<CharacterView> Selected;
    Ref<Object> SelectedSlot;
    Ref<Button> CloseButton;
    Engine::Template<CharacterView> Template;
    std::vector<Ref<Object>> Slots;

    void Bind(const std::string& id);
    Ref<CharacterView> Create(Ref<Object> parent, const CharacterStatus& status);
    void CreateSelected(const std::string& id);
    void CreateTeam();
    /// Saves at once that `to` has the slot of `from`, then lets the two cards trade places.
    void Swap(Ref<CharacterView> from, Ref<CharacterView> to, std::function<void()> onComplete);
    void OnSelect(Ref<CharacterView> view);
    void OnCloseButtonClosed();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<CharacterView>> _selectedItems;
    std::map<std::string, int> _slotMap;
    Tween _swap;
};

} // namespace Tarnwick::Brennova::Main::UI
