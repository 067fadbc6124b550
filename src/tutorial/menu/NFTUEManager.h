#pragma once

#include "core/level/LevelRepoSO.h"
#include "tutorial/menu/RosterGuide.h"
#include "tutorial/steps/StepRunner.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {

/// The first menu tutorial: the first level's chest, two upgrades of the fighter it brings, a place for him in the
/// team, and on to the next level's Fight button.
class NFTUEManager final : public StepRunner {
public:
    Level::Data::LevelRepoSO* LevelRepo = nullptr;
    Character::Repo::CharacterRepo* characterRepo = nullptr;
    std::vector<NFTUEStepInfo> StepInfo;

    /// Brings the screens back to where the stored step happens, and runs it.
    Routine BeginFtue();
    Routine NavigateMainView();
    Routine NavigateRosterView();
    Routine NavigateDetailsView();
    Routine NavigateSelectionView();

    // NFTUEManagerSteps.cpp. They are numbered from 1, and the seventh also serves as the eighth.
    Routine Step1Trigger();
    Routine Step2Trigger();
    Routine Step3Trigger();
    Routine Step4Trigger();
    Routine Step5Trigger();
    Routine Step6Trigger();
    Routine Step7Trigger();
    Routine Step9Trigger();
    Routine Step10Trigger();
    Routine Step11Trigger();
    Routine Step12Trigger();
    Routine Step13Trigger();
    Routine Step14Trigger();
    Routine Step15Trigger();
    Routine Step16Trigger();
    Routine Step17Trigger();

    // Each is started by the trigger of its number, and ends that step.
    Routine CompleteStep2(std::string levelId, int waveId);
    Routine CompleteStep3() { return CompleteOnTab("RosterView"); }
    Routine CompleteStep5() { return CompleteWhenOpened(Find("CharacterDetailView")); }
    Routine CompleteStep6();
    Routine CompleteStep7();
    Routine CompleteStep9();
    Routine CompleteStep10();
    Routine CompleteStep11() { return CompleteWhenOpened(Find("CharacterSelectionView")); }
    Routine CompleteStep12();
    Routine CompleteStep13();
    Routine CompleteStep14() { return CompleteOnTab("MainView"); }
    Routine CompleteStep15() { return CompleteStep6(); }
    Routine CompleteStep16();
    Routine CompleteStep17();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string PartId() const override { return "1"; }
    NFTUEStepInfo* InfoAt(int index) override { return ItemAt(StepInfo, index); }
    NFTUEStepBehaviour* BehaviourAt(int index) override { return ItemAt(_stepBehaviours, index); }
    void OnPassOver() override;

    NFTUEStepInfo& Info() { return StepInfo.at(CurrentIndex); }
    RosterGuide Roster() const { return RosterGuide(Dependencies); }
    /// `undoLocks` runs before the next step begins.
    void CompleteOnTap(std::function<void()> undoLocks = {});
    Routine CompleteOn(std::function<bool()> condition, Wait betweenTests);
    Routine CompleteOnTab(const std::string& view);
    Routine CompleteWhenOpened(Ref<Object> screen);

    std::vector<NFTUEStepBehaviour> _stepBehaviours;
};

} // namespace Tarnwick::Brennova
