#pragma once

#include <functional>

#include "core/view/ViewBase.h"
#include "engine/ui/Button.h"

namespace Tarnwick::Brennova::Stage::UI {

/// What the tray holds before a wave: the hand, its refresh and Start.
class PrepareView final : public Core::UI::ViewBase {
public:
    /// Replaces what Start does.
    void Bind(Owner owner, std::function<void()> start);
    /// Shows the two buttons, or the view's own mana bar in their stead.
    void PrepareEndUpdates(bool value);

    void Describe(Fields& fields) override;

private:
    void OnShow(bool value) override;

    Ref<Button> _startButton;
    Ref<Button> _resetButton;
    Ref<Object> _manaBar;
};

} // namespace Tarnwick::Brennova::Stage::UI
