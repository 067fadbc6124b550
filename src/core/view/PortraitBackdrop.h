#pragma once

#include "core/Prelude.h"
#include "core/util/SerializedPair.h"
#include "engine/content/Asset.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova {

/// The colour that belongs behind each bust.
class PortraitColorsSO final : public Asset {
public:
    PairList<Sprite, Color> Colors;

    void Describe(Fields& fields) override { fields("Colors", Colors); }
};

/// Tints the image of its object to suit the bust that stands in front of it.
class PortraitBackdrop final : public Component {
public:
    void Match(Sprite bust) {
        const Color* color = FindValue(_colors->Colors, bust);
        GetObject()->Get<Image>()->color = color ? *color : Color();
    }

    void Describe(Fields& fields) override { fields("_colors", _colors); }

private:
    PortraitColorsSO* _colors = nullptr;
};

} // namespace Tarnwick::Brennova
