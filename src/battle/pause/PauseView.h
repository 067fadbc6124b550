#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/pause/PauseBoardInfoView.h"
#include "battle/pause/PauseProgressView.h"
#include "battle/pause/PopUpView.h"
#include "battle/stage/Level.h"
#include "core/view/ViewBase.h"

namespace Tarnwick::Brennova::Core::UI {

/// The pause screen. It starts hidden, and the battle stands still for as long as it is shown.
class PauseView final : public ViewBase {
public:
    void Bind(std::span<Stage::CombatConfigSO* const> combats, Stage::Level& runningLevel, const std::string& title,
              Stage::CharacterManager& charManager);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { progressView->ResetView(); }

    void OnContinueButtonClick();
    void OnQuitButtonClick();

    Ref<Label> levelNameText;
    Ref<Button> continueButton;
    Ref<Button> quitButton;
    Ref<PauseProgressView> progressView;
    Ref<PauseBoardInfoView> boardInfoView;
    Ref<PopUpView> popUpView;
    std::string popUpTitle;
    std::string popUpBody;
    /// The game speed to go back to.
    float timescale = 1;
    int totalCombatCount = 0;
    Ref<Stage::Level> level;
    std::vector<int> bossWaveIndices;
};

} // namespace Tarnwick::Brennova::Core::UI
