#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Brennova {

/// How a spotlight looks, and what a tap does to it.
struct SpotlightOptions {
    bool dismissOnTap = true;
    /// Runs once a tap's fade is over. Only code sets it.
    std::function<void()> dismissAction;
    int sortOrder = 0;
    Color dimColor;
    /// The room between the target and the edges of the hole.
    float paddingTop = 50;
    float paddingRight = 50;
    float paddingLeft = 50;
    float paddingBottom = 50;
    /// In real time.
    float fadeDuration = 0.25f;
    Sprite frameSprite;
    ImageType frameImageType = ImageType::Simple;
    float pixelsPerUnitMultiplier = 1;
    Color frameColor;
    /// Off, touches in the hole reach what is shown there.
    bool frameCatchesTaps = true;
    Sprite bottomSprite;

    void Describe(Fields& fields) {
        fields("dismissOnTap", dismissOnTap)("sortOrder", sortOrder)("dimColor", dimColor);
        fields("paddingTop", paddingTop)("paddingRight", paddingRight);
        fields("paddingLeft", paddingLeft)("paddingBottom", paddingBottom)("fadeDuration", fadeDuration);
        fields("frameSprite", frameSprite)("frameImageType", frameImageType)("frameColor", frameColor);
        fields("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier)("frameCatchesTaps", frameCatchesTaps);
        fields("bottomSprite", bottomSprite);
    }
};

/// Spotlight options that several steps share.
class SpotlightOptionsAsset final : public Asset {
public:
    SpotlightOptions options;

    void Describe(Fields& fields) override { options.Describe(fields); }
};

} // namespace Tarnwick::Brennova
