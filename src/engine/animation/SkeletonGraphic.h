#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// An animated puppet on a canvas: at its own size whatever the rectangle's, with its pivot on the object's.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        DescribePlayer(fields);
    }

    void Check() const override { CheckPlayer(); }
    void Paint(const Painter& painter) const override { PaintPuppet(painter, color); }

private:
    void OnEnable() override { EnablePlayer(*this); }
};

} // namespace Engine
