#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// The share within 0 to 1; what is not a number counts as 0.
inline float Saturated(float share) {
    return share > 0 ? glm::min(share, 1.0f) : 0;
}

/// A sprite over its object's rectangle; without one, plain colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    /// A simple or filled sprite keeps its shape, centred in the rectangle.
    bool preserveAspect = false;
    /// Above 1, the borders of a sliced sprite and the tiles of a tiled one get smaller.
    float pixelsPerUnitMultiplier = 1;
    /// The share that a filled image shows. A sliced one gets shorter instead, keeping both its ends: that is a bar.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// The sprite, or what a pressed or locked control on its object shows in its place.
    Sprite ShownSprite() const;

    void Paint(const Painter& painter) const override;

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void PaintBar(const Painter& painter, Sprite shown, const Rect& rect) const;
};

} // namespace Engine
