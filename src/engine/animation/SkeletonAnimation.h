#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// An animated puppet in the world, with its pivot on the object.
class SkeletonAnimation final : public WorldGraphic, public SkeletonPlayer {
public:
    void Describe(Fields& fields) override;
    void Check() const override { CheckPlayer(); }
    void Paint(const Painter& painter) const override { PaintPuppet(painter, color); }
    std::optional<Rect> LocalBounds() const override;

    Color color;

private:
    void OnEnable() override { EnablePlayer(*this); }
};

} // namespace Engine
