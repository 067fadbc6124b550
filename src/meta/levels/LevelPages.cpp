/*
 * Dresses the carousel for a level: one view hands the level's four colours to the scenery, the
 * other turns a page into a black silhouette with a text and back. Neither remembers a state, so a
 * later call replaces the earlier look.
 */
#include "meta/levels/LevelPages.h"

#include "engine/animation/Animator.h"

namespace Tarnwick::Brennova {

void LevelInfoEffectsView::Bind(const Level::Data::ColorStyle& style) {
    GlowImage->color = style.Glow;
    FrontLandImage->color = style.FrontLand;
    MountainRimImage->color = style.MountainRim;
    MountainImage->color = style.Mountain;
}

void LevelInfoEffectsView::Describe(Fields& fields) {
    fields("GlowImage", GlowImage)("FrontLandImage", FrontLandImage);
    fields("MountainRimImage", MountainRimImage)("MountainImage", MountainImage);
}

namespace Main::UI {

void LevelInfoImageView::SetLocked(bool isLocked, const std::string& previousLevelTitle) {
    image->color = isLocked ? Color{0, 0, 0, 1} : Color{};
    flagImage->color = image->color;
    lockedIndicatorText->GetObject()->SetActive(isLocked);
    lockedIndicatorText->text = "Açmak için\n" + previousLevelTitle + "\nbölümünü bitirin.";
    // Hidden animators are included in the search because locking hides them; without that,
    // unlocking the page would not find them again.
    for (const Ref<Animator>& animator : image->GetObject()->GetAllBelow<Animator>(Hidden::Include)) {
        animator->GetObject()->SetActive(!isLocked);
    }
}

void LevelInfoImageView::Describe(Fields& fields) {
    fields("image", image)("lockedIndicatorText", lockedIndicatorText)("flagImage", flagImage);
}

} // namespace Main::UI

} // namespace Tarnwick::Brennova
