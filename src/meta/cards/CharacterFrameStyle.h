#pragma once

#include "engine/content/Asset.h"
#include "engine/graphics/Sprite.h"
#include "units/data/AttackType.h"

namespace Tarnwick::Brennova::Main::UI {

/// The pictures that tell a fighter's state on its card.
struct CharacterFrameStyle {
    Sprite frame;
    Sprite selectedFrame;
    Sprite levelInfoBackground;
    Sprite physicalTypeImage;
    Sprite magicalTypeImage;
    Sprite lockedFrame;
    Sprite lockedLevelInfoBackground;
    Sprite lockedPhysicalTypeImage;
    Sprite locledMagicalTypeImage;

    Sprite GetFrame(bool isUnlocked, bool isSelected) const;
    Sprite GetLevelInfoBackground(bool isUnlocked) const;
    /// A pure attack shows as a magical one.
    Sprite GetAttackType(bool isUnlocked, AttackType attackType) const;

    void Describe(Fields& fields);
};

/// The asset through which cards share a style.
class CharacterFrameStyleSO final : public Asset {
public:
    CharacterFrameStyle Entity;

    void Describe(Fields& fields) override { fields("Entity", Entity); }
};

} // namespace Tarnwick::Brennova::Main::UI
