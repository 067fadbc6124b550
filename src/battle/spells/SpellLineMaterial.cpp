/*
 * Redraws the line on each update from two public values: _phase_control blends width and colour
 * from slack to taut, and _Fire_Speed_Scale sets the pace of the flicker.
 */
#include "battle/spells/SpellLineMaterial.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float FlickerRadiansPerSecond = 22;
constexpr float FlickerDepth = 0.08f;

} // namespace

void SpellLineMaterial::Describe(Fields& fields) {
    fields("_slackWidth", _slackWidth)("_tautWidth", _tautWidth)("_slackColor", _slackColor)("_tautColor", _tautColor);
}

void SpellLineMaterial::OnUpdate() {
    _fireTime += Time::Delta() * _Fire_Speed_Scale;
    // Swings between 0.92 and 1.08 times the width.
    const float flicker = 1 + FlickerDepth * std::sin(_fireTime * FlickerRadiansPerSecond);
    // A drag can set a ratio above 1; the cap stops the blend at the taut look.
    const float strain = glm::min(_phase_control, 1.0f);

    LineRenderer& line = *GetObject()->Get<LineRenderer>();
    line.width = glm::mix(_slackWidth, _tautWidth, strain) * flicker;
    line.color = Lerp(_slackColor, _tautColor, strain);
}

} // namespace Tarnwick::Brennova
