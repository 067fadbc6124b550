#pragma once

#include "core/wallet/Wallet.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/cards/CharacterFrameStyle.h"
#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Main::UI {

/// A fighter's level, and how many of the cards for the next one the player holds.
class CharacterProgressView final : public Component {
public:
    Ref<Label> LevelText;
    Ref<Image> Background;
    Ref<Label> ProgressText;
    Ref<Slider> ProgresSlider;
    CharacterFrameStyleSO* Style = nullptr;
    // Optional.
    Ref<Object> LockedIndicator;
    Ref<Object> ProgressPanel;

    void Bind(const CharacterStatus& status);
    /// Against a price of no cards the bar is full, or empty while none are held.
    void SetProgress(const Wallet::Currency& currency, const UpgradeCost& uCost);
    static void TrySetActive(Ref<Object> object, bool value);

    void Describe(Fields& fields) override;
};

} // namespace Tarnwick::Brennova::Main::UI
