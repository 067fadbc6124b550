#pragma once

#include <vector>

#include "battle/stage/Level.h"
#include "core/runtime/StrategyConsistentData.h"
#include "core/view/ViewBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The top of the battle screen: pause, the wave's number and the game speed.
class HeaderView final : public Core::UI::ViewBase {
public:
    void Bind(int combatCount, Level& runningLevel);
    /// The speed that the player has chosen, whatever a pause or a spell has made of it.
    float GetCurrentSpeed() const { return speedOptions[currentSpeedOptionIndex]; }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void OnCreate() override;

    void OnSpeedButtonClick();
    void OnPauseButtonClick();
    void ChangeTimeScale();
    void RefreshWaveText(int currentCombatIndex);
    void OnCombatChanged();

    Ref<Button> speedButton;
    Ref<Label> speedText;
    Ref<Button> pauseButton;
    Ref<Label> waveText;
    std::vector<float> speedOptions{1};
    StrategyConsistentData* _roguelikeConsistentData = nullptr;
    Ref<Object> pauseView;
    std::size_t currentSpeedOptionIndex = 0;
    int totalCombatCount = 0;
    Ref<Level> level;
    /// The number of the wave that was set out last, counted from 1.
    int _currentCombatIndex = 0;
};

} // namespace Tarnwick::Brennova::Stage::UI
