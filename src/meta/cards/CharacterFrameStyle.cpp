/*
 * Picks the sprite for each part of a fighter's card from its unlocked and selected state.
 */
#include "meta/cards/CharacterFrameStyle.h"

namespace Tarnwick::Brennova::Main::UI {

// Selection is tested first, so it outranks the lock: a card that is both locked and selected gets
// selectedFrame, not lockedFrame.
Sprite CharacterFrameStyle::GetFrame(bool isUnlocked, bool isSelected) const {
    return isSelected ? selectedFrame : isUnlocked ? frame : lockedFrame;
}

Sprite CharacterFrameStyle::GetLevelInfoBackground(bool isUnlocked) const {
    return isUnlocked ? levelInfoBackground : lockedLevelInfoBackground;
}

// Only Physical is tested for; each other attack type falls through to the magical pair.
Sprite CharacterFrameStyle::GetAttackType(bool isUnlocked, AttackType attackType) const {
    if (attackType == AttackType::Physical) {
        return isUnlocked ? physicalTypeImage : lockedPhysicalTypeImage;
    }
    return isUnlocked ? magicalTypeImage : locledMagicalTypeImage;
}

// Each string repeats its member's name exactly, so a renamed member needs care with content that
// uses the old key.
void CharacterFrameStyle::Describe(Fields& fields) {
    fields("frame", frame)("selectedFrame", selectedFrame)("levelInfoBackground", levelInfoBackground);
    fields("physicalTypeImage", physicalTypeImage)("magicalTypeImage", magicalTypeImage);
    fields("lockedFrame", lockedFrame)("lockedLevelInfoBackground", lockedLevelInfoBackground);
    fields("lockedPhysicalTypeImage", lockedPhysicalTypeImage)("locledMagicalTypeImage", locledMagicalTypeImage);
}

} // namespace Tarnwick::Brennova::Main::UI
