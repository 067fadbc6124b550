#pragma once

#include "core/util/TransformSwitch.h"
#include "engine/graphics/ParticleSystem.h"
#include "units/wall/PlayerWall.h"

namespace Tarnwick::Brennova::Player {

/// Cracks the wall in stages as it loses hit points, and sparkles when it is mended.
class PlayerWallVisualController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// After the battle has bound the wall to its health.
    int ExecutionOrder() const override { return 10; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVisual(float hp, float maxHp);

    Core::TransformSwitch<float> _transformSwitch;
    Ref<PlayerWall> _playerWall;
    Ref<ParticleSystem> _healParticle;
    float _previousHp = 0;
};

} // namespace Tarnwick::Brennova::Player
