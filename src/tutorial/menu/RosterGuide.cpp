/*
 * Finds the roster screens' controls through the tutorial's dependencies, and clicks, locks or
 * frees them. Everything is looked up afresh on each call and no lock is remembered, so whoever
 * locks a control must also free it. The list of dependencies is held by reference and must
 * outlive the guide.
 */
#include "tutorial/menu/RosterGuide.h"

#include "engine/ui/Toggle.h"
#include "meta/cards/CharacterSelectionBehaviour.h"
#include "meta/roster/CharacterNavigationView.h"

namespace Tarnwick::Brennova {

using Main::UI::CharacterNavigationView;
using Main::UI::CharacterSelectionBehaviour;

Ref<Object> RosterGuide::RecruitCard() const {
    return FindNamed<Main::UI::CharacterView>(Find("RosterGrid"), Recruit);
}

// Does nothing while the card is not listed.
void RosterGuide::SelectRecruitCard() const {
    if (const Ref<Object> card = RecruitCard()) {
        card->Get<CharacterSelectionBehaviour>()->Select();
    }
}

Ref<Object> RosterGuide::NavigationView() const {
    return Find("RosterView")->GetBelow<CharacterNavigationView>(Hidden::Include)->GetObject();
}

// The names are in order of preference, and at most one button is clicked. If none is shown,
// nothing happens.
void RosterGuide::Press(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        if (const Ref<Object> button = ShownButton(name); button && button->IsActiveInHierarchy()) {
            button->Get<Button>()->Click();
            return;
        }
    }
}

// This switches buttons off but none back on. After a lock to one button, call UnlockNavigation
// before locking to another, or the second would still be off from the first lock.
void RosterGuide::LockNavigationTo(std::string_view buttonName, bool isListening) const {
    const Ref<Object> view = NavigationView();
    view->Get<CharacterSelectionBehaviour>()->SetEnabled(false);
    view->Get<CharacterNavigationView>()->SetEnabled(isListening);
    for (const Ref<Button>& button : view->GetAllBelow<Button>()) {
        if (button->GetObject()->Name() != buttonName) {
            button->interactable = false;
        }
    }
}

void RosterGuide::UnlockNavigation() const {
    const Ref<Object> view = NavigationView();
    view->Get<CharacterSelectionBehaviour>()->SetEnabled(true);
    view->Get<CharacterNavigationView>()->SetEnabled(true);
    // Hidden buttons are included, since one that was locked while shown may have been hidden
    // since.
    for (const Ref<Button>& button : view->GetAllBelow<Button>(Hidden::Include)) {
        button->interactable = true;
    }
}

void RosterGuide::LockDetailTabs(bool isLocked) const {
    for (const Ref<Toggle>& tab : Find("CharacterDetailView/Main/Context/GeneralInfo/Foo")->GetAllBelow<Toggle>()) {
        tab->interactable = !isLocked;
    }
}

void RosterGuide::LockDetailClose(bool isLocked) const {
    Find("CharacterDetailView/Main/CloseButton")->Get<Button>()->interactable = !isLocked;
}

// Cards are locked by switching off their selection component, where tabs and buttons lose their
// interactable flag.
void RosterGuide::LockTeamCards(bool isLocked) const {
    for (const auto& card :
         Find("CharacterSelectionView/MiddleUp/TeamView")->GetAllBelow<CharacterSelectionBehaviour>()) {
        card->SetEnabled(!isLocked);
    }
}

} // namespace Tarnwick::Brennova
