#pragma once

#include <string>

#include "core/level/LevelInfoSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// The scenery behind the carousel, which takes the colours of a level.
class LevelInfoEffectsView final : public Component {
public:
    Ref<Image> GlowImage;
    Ref<Image> FrontLandImage;
    Ref<Image> MountainRimImage;
    Ref<Image> MountainImage;

    void Bind(const Level::Data::ColorStyle& style);

    void Describe(Fields& fields) override;
};

namespace Main::UI {

/// One page of the carousel: a level's island, or its silhouette while it is locked.
class LevelInfoImageView final : public Component {
public:
    void SetLocked(bool isLocked, const std::string& previousLevelTitle);

    void Describe(Fields& fields) override;

private:
    Ref<Graphic> image;
    Ref<Label> lockedIndicatorText;
    Ref<Graphic> flagImage;
};

} // namespace Main::UI

} // namespace Tarnwick::Brennova
