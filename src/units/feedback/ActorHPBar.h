#pragma once

#include "engine/ui/Image.h"
#include "units/combat/ICombatAgent.h"

namespace Tarnwick::Brennova::Core::UI {

/// Shows the hit points of the unit that it hangs under.
class ActorHPBar final : public Component {
public:
    void Describe(Fields& fields) override { fields("fillMask", _fillMask); }

private:
    void OnEnable() override;
    void Refresh(float hp, float maxHP) { _fillMask->fillAmount = hp / maxHP; }

    Ref<Image> _fillMask;
};

} // namespace Tarnwick::Brennova::Core::UI
