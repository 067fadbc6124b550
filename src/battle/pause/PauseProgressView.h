#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Core::UI {

/// The pause screen's strip of waves, moved so that the current one stands at its origin.
class PauseProgressView final : public Component {
public:
    /// The current wave is the first of the remaining ones. Waves are counted from 0.
    void Bind(int beatenWaveCount, int remainingCombatCount, const std::vector<int>& bossWaveIndices);
    void ResetView();

    void Describe(Fields& fields) override;

private:
    Routine ForceRebuildLayoutDelayed(int waveIndex);

    Ref<Label> waveNumberText;
    Ref<Object> waveStringContainer;
    Template<Image> remainingWaveTemplate;
    Template<Image> beatenWaveTemplate;
    Template<Image> bossWaveTemplate;
    Template<Image> separatorTemplate;
};

} // namespace Tarnwick::Brennova::Core::UI
