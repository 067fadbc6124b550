#pragma once

#include "engine/ui/ScrollView.h"
#include "meta/roster/CardScreen.h"

namespace Tarnwick::Brennova::Main::UI {

/// The roster tab: the team, the fighters that the player owns, and those still locked. Each time it is shown it
/// unlocks whom it can and makes all its cards anew.
class RosterView final : public CardScreen {
public:
    // The parents of the three groups of cards.
    Ref<Object> Selected;
    Ref<Object> Unlocked;
    Ref<Object> Locked;
    /// Optional: hidden once nobody is locked.
    Ref<Object> LockedSection;
    Ref<ScrollView> Scroll;
    Template<CharacterView> DefaultTemplate;
    Template<CharacterView> SelectedTemplate;
    /// The overlay that is laid over a tapped card.
    Ref<CharacterView> SelectedView;

    Ref<CharacterView> Create(Ref<Object> parent, const CharacterStatus& status);
    /// Pays in cards alone and saves, when there are enough.
    void TryUnlock(CharacterStatus& status);
    void OnSelect(Ref<CharacterView> view);
    void OnDeselect(Ref<CharacterView> view);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow(bool value) override;
    void ListCollection();
    void ScrollOverlayIntoView();
    void HideOverlay();

    std::vector<Ref<CharacterView>> _selectedItems;
    std::vector<Ref<CharacterView>> _unlockedtems;
    std::vector<Ref<CharacterView>> _lockedItems;
};

} // namespace Tarnwick::Brennova::Main::UI
