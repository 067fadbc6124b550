#pragma once

#include "battle/hud/PlayerHealthBar.h"
#include "core/view/ViewBase.h"
#include "engine/ui/Label.h"
#include "units/wall/Health.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The wall's hit points, as a number and a bar.
class HealthView final : public Core::UI::ViewBase {
public:
    void Bind(Player::Health& context);

    void Describe(Fields& fields) override { fields("_text", _text)("_bar", _bar); }

private:
    void OnValueChanged(float hp, float maxHp);

    Ref<Label> _text;
    Ref<PlayerHealthBar> _bar;
    float previousRatio = 0;
};

} // namespace Tarnwick::Brennova::Stage::UI
