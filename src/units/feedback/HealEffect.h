#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "units/combat/ICombatAgent.h"

namespace Tarnwick::Brennova::Core {

/// Sparkles when the hit points of the unit that it hangs under rise.
class HealEffect final : public Component {
public:
    void Describe(Fields& fields) override { fields("particle", _particle); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHPChanged(float hp, float maxHp);

    Ref<ParticleSystem> _particle;
    Ref<ICombatAgent> _actor;
    float _previousHp = 0;
};

} // namespace Tarnwick::Brennova::Core
