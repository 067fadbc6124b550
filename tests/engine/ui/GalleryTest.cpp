#include <fstream>
#include <sstream>

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using GalleryTest = GameTest;

TEST_F(GalleryTest, TheKitsTextsFitAndItsPopupTakesAllTouchesWhileOpen) {
    std::stringstream yaml;
    yaml << std::ifstream(options.contentFolder / "../tests/engine/ui/gallery.yaml").rdbuf();
    const Ref<Object> gallery = Spawn(yaml.str());
    Object& fight = *gallery->Find("Fight");
    Step();

    Tap("Settings");
    EXPECT_FALSE(Pointer::IsTappable(fight));
    for (const Ref<Label>& label : gallery->GetAllBelow<Label>()) {
        EXPECT_FALSE(label->IsClipped()) << label->text;
    }
    Shot(ScratchFolder() / "gallery.png");

    Tap("CloseButton");
    EXPECT_TRUE(Pointer::IsTappable(fight));
}

} // namespace
} // namespace Tarnwick::Brennova
