/*
 * Checks where layout groups put their children and whether labels fit. The expected rectangles
 * are written as text, so one comparison covers the place, size and order of all shown children.
 * The other tests change a text or a position and see what a single frame makes of it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using LayoutTest = GameTest;

/// The shown children's rectangles, from the parent's lower left.
std::string Places(Ref<Object> parent) {
    std::string places;
    for (const Ref<Object>& child : parent->Children()) {
        const Vec2 corner = child->WorldRect().min - parent->WorldRect().min;
        // Hidden children are left out, so a layout that kept a gap for one shows up in the places
        // of the others.
        if (child->IsActiveSelf()) {
            places += fmt::format("[{},{} {}x{}]", corner.x, corner.y, child->Size().x, child->Size().y);
        }
    }
    return places;
}

TEST_F(LayoutTest, GroupsPlaceTheirShownChildrenAtOnceWhenRebuilt) {
    // The shown children are 100, 60 and 60 wide. In the first row that makes 220 plus two gaps of
    // 10, and the 160 left of 400 are halved, so the row starts at 80. The grid fits two cells of
    // 150 with a gap of 20, as a third would need 490. With the fitter the group shrinks to 230,
    // so its first child starts at the padding, 5.
    const std::pair<std::string, std::string> cases[] = {
        {"RowLayout: {spacing: 10}", "[80,80 100x40][190,70 60x60][260,80 60x40]"},
        {"RowLayout: {align: bottom-right, padding: [0, 0, 5, 7]}", "[175,7 100x40][275,7 60x60][335,7 60x40]"},
        {"RowLayout: {stretch: true, spacing: 20}", "[70,0 100x200][190,0 60x200][270,0 60x200]"},
        {"ColumnLayout: {align: top-left, padding: 10}", "[10,150 100x40][10,90 60x60][10,50 60x40]"},
        {"GridLayout: {cellSize: [150, 50], spacing: 20}", "[40,110 150x50][210,110 150x50][40,40 150x50]"},
        {"GridLayout: {cellSize: 50, columns: 2, centerLastRow: true}", "[150,100 50x50][200,100 50x50][175,50 50x50]"},
        {"RowLayout: {padding: 5}, ContentFitter: {width: true}", "[5,80 100x40][105,70 60x60][165,80 60x40]"},
    };
    for (const auto& [components, places] : cases) {
        // The first child has its pivot in a corner, which must not shift its place, and the
        // hidden one is larger than the whole group.
        const Ref<Object> group = Spawn("rect: {size: [400, 200]}\ncomponents: {" + components + R"(}
children:
  - {rect: {size: [100, 40], pivot: top-left}}
  - {rect: {size: 500}, active: false}
  - {rect: {size: 60}}
  - {rect: {size: [60, 40]}})");
        // No frame passes before the places are read, so the rebuild has to finish within this
        // call.
        RebuildLayout(group);
        EXPECT_EQ(Places(group), places) << components;
    }
}

TEST_F(LayoutTest, AWrappedTextPushesItsListWithinOneFrameAndMovedChildrenStay) {
    const Ref<Object> list = Spawn(R"(
from: ui/scroll_list
set:
  Content.children:
    - {from: ui/label, components: {Label: {text: Kısa}, ContentFitter: {height: true}}}
    - {from: ui/button})");
    const Ref<Label> label = list->GetBelow<Label>();
    const Ref<Object> button = list->Find("Content/Button");
    Step();
    const float before = button->Position().y;

    label->text = "Bu yazı listenin tek bir satırına sığmayacak kadar uzun ve altındaki düğmeyi aşağı itiyor.";
    // A single frame must be enough for the text to wrap, its label to grow, the button to move
    // down and the content to end 16 pixels below it.
    Step();
    EXPECT_LT(button->Position().y, before - 40);
    EXPECT_FALSE(label->IsClipped());
    EXPECT_FLOAT_EQ(list->Find("Content")->WorldRect().min.y, button->WorldRect().min.y - 16);

    // Nothing in the list has changed its size, so the next frame must not lay it out again and
    // undo a position set by code.
    button->SetPosition({1, 2});
    Step();
    EXPECT_EQ(button->Position(), Vec2(1, 2));
}

TEST_F(LayoutTest, ALabelShrinksBeforeItIsClipped) {
    const Ref<Label> label = Spawn("from: ui/button")->GetBelow<Label>();
    const std::pair<std::string, bool> cases[] = {{"ğĞşŞıİçÇöÖüÜ", false},
                                                  {"Savaşa hemen başla", false},
                                                  {"Bu kadar uzun bir yazı düğmeye sığmaz", true},
                                                  {"戦", true}};
    for (const auto& [text, isClipped] : cases) {
        label->text = text;
        // Asked straight after the text is set, with no frame between. The last text counts as
        // clipped although it is a single character.
        EXPECT_EQ(label->IsClipped(), isClipped) << text;
    }
}

TEST_F(LayoutTest, RectanglesOnAWorldCanvasCountInPixels) {
    const Ref<Object> bar = Spawn(R"(
position: [1, 0]
components: {WorldCanvas: {}}
children: [{from: ui/bar, rect: {at: [0, 50], size: [100, 20]}}])");
    const Rect rect = ScreenRect(*bar->Child(0));
    // One unit in the world is 126 pixels here, while lengths inside the canvas are pixels
    // already. The bar is therefore 126 to the right of the screen's centre and 50 above it.
    EXPECT_LT(glm::distance(rect.Center(), Vec2(540 + 126, 960 + 50)), 0.1f);
    EXPECT_LT(glm::distance(rect.Size(), Vec2(100, 20)), 0.1f);
}

} // namespace
} // namespace Tarnwick::Brennova
