/*
 * Spawns a gallery of the interface kit and looks at it as a whole: whether its texts fit, whether
 * an open popup keeps touches from what lies behind it, and whether a bar's drawn length matches
 * its amount.
 */
#include <fstream>
#include <sstream>

#include "engine/graphics/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using GalleryTest = GameTest;

TEST_F(GalleryTest, TheKitsTextsFitAndItsPopupTakesAllTouchesWhileOpen) {
    std::stringstream yaml;
    // The temporary stream lives until the end of this statement, so its buffer is still valid
    // while it is copied.
    yaml << std::ifstream(options.contentFolder / "../tests/engine/ui/gallery.yaml").rdbuf();
    const Ref<Object> gallery = Spawn(yaml.str());
    Object& fight = *gallery->Find("Fight");
    Step();

    Tap("Settings");
    EXPECT_FALSE(Pointer::IsTappable(fight));
    // Checked while the popup is open, so its own texts are measured as well.
    for (const Ref<Label>& label : gallery->GetAllBelow<Label>()) {
        EXPECT_FALSE(label->IsClipped()) << label->text;
    }
    // Nothing is compared here; the frame only has to be built without failing while the popup
    // shows.
    Frame().Build();

    Tap("CloseButton");
    EXPECT_TRUE(Pointer::IsTappable(fight));
}

TEST_F(GalleryTest, ABarIsAsLongAsItsAmountHoweverShort) {
    // The bar starts 8 pixels left of the screen and is 416 wide, so its fill runs from 0 to 400
    // and the x of its right end is its length. The bar's own image is off to keep its corners out
    // of the measurement.
    const Ref<Image> fill = Spawn(R"(
components: {Canvas: {}}
children: [{from: ui/bar, rect: {anchor: left, pivot: left, at: [-8, 0], size: [416, 48]}, set: {Image.enabled: false}}])")
                                ->Find("Bar/Fill")
                                ->Get<Image>();
    Frame frame;
    for (const float amount : {0.0f, 0.01f, 0.06f, 0.5f, 3.0f}) {
        fill->fillAmount = amount;
        frame.Build();
        float length = 0;
        for (const Frame::Vertex& vertex : frame.Vertices()) {
            const bool isBesideTheBar = std::abs(vertex.position.y - Screen::Size().y / 2) < 20;
            length = std::max(length, isBesideTheBar ? vertex.position.x : 0);
        }
        // An amount of 0.01 must give 4 pixels, not some least width, and 3.0 stops at the full
        // 400.
        EXPECT_NEAR(length, 400 * std::min(amount, 1.0f), 1) << amount;
    }
}

} // namespace
} // namespace Tarnwick::Brennova
