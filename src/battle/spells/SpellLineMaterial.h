#pragma once

#include "core/Prelude.h"
#include "engine/graphics/LineRenderer.h"

namespace Tarnwick::Brennova {

/// Gives the line on its object the look of a flame that grows thinner and hotter as it is stretched.
class SpellLineMaterial final : public Component {
public:
    /// How far the line is stretched: it snaps at 1.
    float _phase_control = 0;
    /// Multiplies the game time in which it flickers.
    float _Fire_Speed_Scale = 1;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    float _slackWidth = 0;
    float _tautWidth = 0;
    Color _slackColor;
    Color _tautColor;

    float _fireTime = 0;
};

} // namespace Tarnwick::Brennova
