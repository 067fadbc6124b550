#pragma once

#include "engine/ui/Button.h"
#include "tutorial/steps/NFTUEStepInfo.h"

namespace Tarnwick::Brennova {

/// The object of the first T at or below `root` that has that name. Empty when the menu shows no such thing now.
template <class T> Ref<Object> FindNamed(Ref<Object> root, std::string_view name, Hidden hidden = Hidden::Skip) {
    for (const Ref<T>& each : root->GetAllBelow<T>(hidden)) {
        if (each->GetObject()->Name() == name) {
            return each->GetObject();
        }
    }
    return nullptr;
}

/// The first menu tutorial's hands on the roster's screens: it finds their controls, and locks those that would lead
/// the player astray.
class RosterGuide {
public:
    /// The fighter whom the tutorial upgrades and puts into the team.
    static constexpr char Recruit[] = "JACKAL TEMPLE GUARDIAN";

    explicit RosterGuide(const std::vector<NFTUEDependency>& dependencies) : _dependencies(dependencies) {}

    /// Empty while the roster does not list the recruit as unlocked.
    Ref<Object> RecruitCard() const;
    /// As a tap would, which lays the overlay over the card.
    void SelectRecruitCard() const;

    /// The overlay, hidden or not.
    Ref<Object> NavigationView() const;
    Ref<Object> ShownButton(std::string_view name) const { return FindNamed<Button>(NavigationView(), name); }
    /// Clicks the first of these buttons that the overlay shows.
    void Press(std::initializer_list<std::string_view> names) const;

    /// The overlay stays open, and of its buttons only that one takes a press. `isListening` is whether it acts on it.
    void LockNavigationTo(std::string_view buttonName, bool isListening = true) const;
    void UnlockNavigation() const;
    void LockDetailTabs(bool isLocked) const;
    void LockDetailClose(bool isLocked) const;
    void LockTeamCards(bool isLocked) const;

private:
    Ref<Object> Find(std::string_view path) const { return FindDependency(_dependencies, path); }

    const std::vector<NFTUEDependency>& _dependencies;
};

} // namespace Tarnwick::Brennova
