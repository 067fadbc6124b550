#pragma once

#include "core/view/ViewBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {
class PuzzleBlockManager;
}

namespace Tarnwick::Brennova::Stage::UI {

/// The button that redraws the hand for mana.
class RefreshCardView final : public Core::UI::ViewBase {
public:
    void Bind(Ref<PuzzleBlockManager> puzzleBlockManager);
    /// From now on, one refresh is free each time the view is enabled.
    void EnableEfficentSupplies() { _isEfficientSuppliesActive = true; }

    void Describe(Fields& fields) override { fields("_refreshButton", _refreshButton)("_costText", _costText); }

private:
    void OnEnable() override;

    void ManaCheck(float currentMana);
    void Offer(float cost, void (RefreshCardView::*refresh)());
    void RefreshForMana();
    void RefreshForFree();
    void UseEfficientSupplies();

    Ref<Button> _refreshButton;
    Ref<Label> _costText;
    float _cost = 0;
    Ref<ClipPlayer> _animation;
    bool _isEfficientSuppliesActive = false;
    bool _isEfficientSuppliesUsed = false;
    float _lastManaCheck = 0;
    Ref<PuzzleBlockManager> _hand;
};

} // namespace Tarnwick::Brennova::Stage::UI
