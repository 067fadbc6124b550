#pragma once

#include "core/level/LevelRepoSO.h"
#include "core/player/PlayerRepositorySO.h"
#include "meta/commanders/CommanderViewModel.h"
#include "tutorial/steps/NFTUEPart.h"

namespace Tarnwick::Brennova {

/// The second menu tutorial, after level 2: a milestone's chest, the player's level and its chest, and then the
/// second commander, who is unlocked, upgraded and assigned.
class NFTUEPart2 final : public NFTUEPart {
public:
    void InitSteps() override;
    bool IsDue() const override;

    void Describe(Fields& fields) override;

private:
    /// What a step on the commanders' tab waits for, given the commander shown when it began and its level then.
    using CommanderGoal = bool (*)(const Main::UI::CommanderViewModel& shown, const Tracked* first, int firstLevel);

    template <class... Parameters, class... Args>
    void AddStep(std::string id, Routine (NFTUEPart2::*trigger)(NFTUEStepInfo&, Parameters...), Args... args);

    Routine Prepare();
    Routine ClaimMilestone(NFTUEStepInfo& info);
    Routine ClaimLevelUpChest(NFTUEStepInfo& info);
    Routine Explain(NFTUEStepInfo& info, std::string path);
    Routine ExplainAfterRewards(NFTUEStepInfo& info, std::string path);
    Routine ExplainCommander(NFTUEStepInfo& info);
    Routine OpenTab(NFTUEStepInfo& info, std::string toggle, std::string view);
    Routine PressForCommander(NFTUEStepInfo& info, std::string path, CommanderGoal goal);

    void CompleteOnTap() const;
    void CompleteOn(std::function<bool()> condition, Wait betweenTests);

    Player::PlayerRepositorySO* playerRepository = nullptr;
    Level::Data::LevelRepoSO* levelRepo = nullptr;
};

} // namespace Tarnwick::Brennova
