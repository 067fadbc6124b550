#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/commanders/CommanderViewModel.h"

namespace Tarnwick::Brennova::Main::UI {

/// The arrows to the commanders on either side.
class CommanderNavButtons final : public Component {
public:
    /// With true for the next commander. Binding clears it.
    Event<bool> OnTap;

    void Bind(Ref<CommanderViewModel> previous, Ref<CommanderViewModel> next);
    /// Hides the button when there is no commander for it to lead to.
    void SetUp(bool isNext, Ref<Button> button, Ref<CommanderViewModel> viewModel);

    void Describe(Fields& fields) override { fields("prevButton", prevButton)("nextButton", nextButton); }

private:
    Ref<Button> prevButton;
    Ref<Button> nextButton;
};

/// A button that gives way to a stand-in while its action cannot be taken.
class CommanderActionButton : public Component {
public:
    /// Binding clears it.
    Event<> OnTap;

protected:
    void Offer(bool isAvailable);

    Ref<Button> button;
    Ref<Object> standIn;
};

/// Unlocks a commander, and shows the price in shards.
class CommanderUnlockButton final : public CommanderActionButton {
public:
    void Bind(int shardCost, bool isUnlockAvailable);
    void Describe(Fields& fields) override {
        fields("button", button)("costTexts", costTexts)("unlockNAIndicator", standIn);
    }

private:
    std::vector<Ref<Label>> costTexts;
};

/// Raises a commander's level.
class CommanderUpgradeButton final : public CommanderActionButton {
public:
    void Bind(bool isUpgradeAvailable) { Offer(isUpgradeAvailable); }
    void Describe(Fields& fields) override { fields("button", button)("upgradeNAIndicator", standIn); }
};

/// Makes a commander the one that goes to battle.
class CommanderAssignButton final : public CommanderActionButton {
public:
    void Bind(bool isAssigned) { Offer(!isAssigned); }
    void Describe(Fields& fields) override { fields("button", button)("alreadyAssignedIndicator", standIn); }
};

} // namespace Tarnwick::Brennova::Main::UI
