/*
 * Builds frames without a window and judges them by the triangles they contain: their area,
 * bounds, order and colours, and the texels sent to the atlas. Tests paint directly through an
 * Easel overlay or spawn cameras and sprites, then build the frame and read its vertices.
 * Positions in a frame count from the top in real pixels, whereas game code uses screen pixels
 * from the bottom, so the helpers convert between them. Text is also measured by itself, without a
 * frame.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Lets a test paint on the screen.
struct Easel : Overlay {
    void Paint(const Painter& screen) const override { paint(screen); }
    std::function<void(const Painter&)> paint;
};

class GraphicsTest : public GameTest {
protected:
    // Each call replaces what the frame held before. The easel is switched off afterwards because
    // it stays in the scene and would otherwise paint again in later builds.
    static void Paint(Frame& frame, std::function<void(const Painter&)> paint, float pixelScale = 1) {
        const auto easel = Object::Create("Easel")->Add<Easel>();
        easel->paint = std::move(paint);
        frame.Build(pixelScale);
        easel->SetEnabled(false);
    }

    // Half the cross product of two sides for each triangle. Overlapping triangles count twice,
    // which is what reveals whether something beneath was left out.
    static float PaintedArea(const Frame& frame) {
        float area = 0;
        for (auto corner = frame.Vertices().begin(); corner != frame.Vertices().end(); corner += 3) {
            const Vec2 a = corner[1].position - corner[0].position;
            const Vec2 b = corner[2].position - corner[0].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    /// In the game's screen pixels.
    static Rect PaintedBounds(const Frame& frame) {
        // Starts inside out, so the first vertex sets both corners.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (const Frame::Vertex& vertex : frame.Vertices()) {
            const Vec2 fromTop = vertex.position / frame.PixelScale();
            const Vec2 point(fromTop.x, Screen::Size().y - fromTop.y);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return {glm::round(bounds.min), glm::round(bounds.max)};
    }
};

TEST_F(GraphicsTest, AMissingSpriteIsAMistakeInContent) {
    WriteContent("templates/bad.yaml", "components:\n  SpriteRenderer: {sprite: ui/nothing}");
    EXPECT_THAT(Content::Current().CheckAll(),
                testing::Contains(HasSubstr("bad.yaml:2: SpriteRenderer.sprite: no sprite 'ui/nothing'")));
}

TEST_F(GraphicsTest, OnlyWhatIsUprightAndOpaqueSavesDrawingWhatLiesBeneathIt) {
    const Rect cover{{300, 500}, {700, 1100}};
    // Gives the share of the cover's area that was saved beneath it. The backdrop is 1000 * 1500
    // and the cover 400 * 600 = 240000; if both are painted in full the areas add up and the
    // result is 0, and if the whole cover saves drawing it is 1.
    const auto hiddenBy = [&](const std::function<void(const Painter&)>& paint) {
        Frame frame;
        Paint(frame, paint);
        const float alone = PaintedArea(frame);
        Paint(frame, [&](const Painter& screen) {
            screen.Draw({}, {Vec2(0), Vec2(1000, 1500)});
            paint(screen);
        });
        return (alone + 1000 * 1500 - PaintedArea(frame)) / AreaOf(cover);
    };
    const auto board = ReadAs<Sprite>(Node::Parse("field/board", "test"));
    const auto glow = ReadAs<Sprite>(Node::Parse("fx/glow", "test"));
    const Affine tilted = Affine::From(Vec2(0), 5, Vec2(1));

    EXPECT_NEAR(hiddenBy([&](const Painter& p) { p.Draw({}, cover); }), 1, 0.001f);
    // The clip ends at x 500, leaving 200 of the cover's 400 in width, hence one half.
    EXPECT_NEAR(hiddenBy([&](const Painter& p) { p.WithClip({Vec2(0), {500, 2000}}).Draw({}, cover); }), 0.5f, 0.001f);
    // The board's picture is not opaque all the way to its edge, so it saves most of its area but
    // not all.
    EXPECT_NEAR(hiddenBy([&](const Painter& p) { p.Draw(board, cover); }), 0.9f, 0.08f);
    EXPECT_NEAR(hiddenBy([&](const Painter& p) {
                    p.Draw(glow, cover);
                    p.WithAlpha(0.9f).Draw({}, cover);
                    p.WithTransform(tilted).Draw({}, cover);
                    p.DrawFilled({}, cover, {}, FillMethod::Radial, 0.2f);
                }),
                0, 0.001f);
}

TEST_F(GraphicsTest, TheCameraPutsSpritesOnTheScreen) {
    const auto camera = Spawn("{position: [1, 2], components: {Camera: {orthographicSize: 9.6}}}")->Get<Camera>();
    const auto square = Spawn("{position: [3, 1], components: {SpriteRenderer: {sprite: fx/glow, size: [2, 4]}}}");
    const Rect bounds = square->Get<SpriteRenderer>()->ScreenBounds().value();
    // The scale is 100 pixels to a unit with the camera in the middle at (540, 960). The square
    // lies 2 right and 1 below it, at (740, 860), and its 2 by 4 units reach 100 and 200 pixels to
    // either side.
    EXPECT_EQ((Rect{glm::round(bounds.min), glm::round(bounds.max)}), (Rect{{640, 660}, {840, 1060}}));
    EXPECT_LT(glm::distance(camera->ScreenToWorld({740, 860}), {3, 1}), 1e-4f);

    // A newer camera that is hidden must not take over as the main one.
    Spawn("components: {Camera: }")->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(GraphicsTest, TheWorldIsSortedByOrderThenHierarchyAndWhatCannotBeSeenIsLeftOut) {
    // The red channel numbers the sprites in the order expected on the screen. Orders within a
    // SortingGroup compare only with each other: -50 and 50 both sit at the group's order 1, and
    // come before the pill of the same order because the group is earlier in the hierarchy. The
    // last five must add nothing.
    Spawn(R"(
children:
  - components: {SpriteRenderer: {sprite: fx/glow, color: "#050000", order: 2}}
  - components: {SpriteRenderer: {sprite: fx/glow, color: "#030000", order: 50}, SortingGroup: {order: 1}}
    children: [components: {SpriteRenderer: {sprite: fx/glow, color: "#020000", order: -50}}]
  - components: {SpriteRenderer: {sprite: ui/pill, color: "#040000", order: 1}}
  - components: {SpriteRenderer: {sprite: fx/glow, color: "#010000"}}
  - {active: false, components: {SpriteRenderer: {sprite: fx/glow}}}
  - {position: [20, 0], components: {SpriteRenderer: {sprite: fx/glow}}}
  - {scale: 0, components: {SpriteRenderer: {sprite: fx/glow}}}
  - components: {SpriteRenderer: {sprite: fx/glow, color: clear}}
  - components: {SpriteRenderer: {sprite: fx/glow, enabled: false}})");
    Frame frame;
    frame.Build();
    std::vector<int> reds;
    // A sprite is two triangles, so every sixth vertex begins the next one.
    for (std::size_t i = 0; i < frame.Vertices().size(); i += 6) {
        reds.push_back(frame.Vertices()[i].color[0]);
    }
    EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4, 5));
    // Glow and pill are different pictures, but both come from the atlas and need no switch
    // between them.
    EXPECT_EQ(frame.DrawCalls(), 1);
}

TEST_F(GraphicsTest, FillsAndClipsCutWhatIsPainted) {
    struct Case {
        FillMethod method;
        float amount;
        Rect bounds;
    };
    const Rect square{Vec2(100), Vec2(300)};
    Frame frame;
    // Radial fills run clockwise from the top: a quarter covers the upper right, a half the right
    // side. At 0.875 the edge passes through the upper left corner, so the bounds are whole though
    // an eighth of the area is missing.
    for (const Case& each : std::vector<Case>{{FillMethod::Horizontal, 0.25f, {{100, 100}, {150, 300}}},
                                              {FillMethod::Vertical, 0.25f, {{100, 100}, {300, 150}}},
                                              {FillMethod::Radial, 0.25f, {{200, 200}, {300, 300}}},
                                              {FillMethod::Radial, 0.5f, {{200, 100}, {300, 300}}},
                                              {FillMethod::Radial, 0.875f, square}}) {
        Paint(frame, [&](auto& screen) { screen.DrawFilled({}, square, {}, each.method, each.amount); });
        EXPECT_EQ(PaintedBounds(frame), each.bounds);
        EXPECT_NEAR(PaintedArea(frame), 40000 * each.amount, 1);
    }

    // Nested clips keep what they have in common, 100 by 200 here. They stay upright although the
    // pill is turned by 30 degrees afterwards, and the enlarged pill fills them completely.
    Paint(frame, [&](const Painter& screen) {
        screen.WithClip(square)
            .WithClip({{200, 0}, {900, 900}})
            .WithLocal(Affine::From(Vec2(200), 30, Vec2(9)))
            .Draw(Sprite::Find("ui/pill"));
    });
    EXPECT_EQ(PaintedBounds(frame), (Rect{{200, 100}, {300, 300}}));
    EXPECT_NEAR(PaintedArea(frame), 20000, 1);
}

TEST_F(GraphicsTest, TextWrapsShrinksAndSaysWhenItDoesNotFit) {
    Text text;
    text.Set("Savaş başlıyor", {}, Vec2(Text::Unbounded));
    const Vec2 oneLine = text.Size();
    EXPECT_EQ(oneLine.y, 40);
    // Room for exactly the plain text has to be enough, since the colour tags take up no width.
    text.Set("Savaş <color=gold>başlıyor</color>", {}, oneLine);
    EXPECT_TRUE(text.Fits());
    EXPECT_EQ(text.Plain(), "Savaş başlıyor");

    const Vec2 narrow(oneLine.x * 0.8f, 50);
    text.Set("Savaş başlıyor", {}, narrow);
    // Two lines at size 40: the second adds 46, which is more than the height of 50 allows.
    EXPECT_FLOAT_EQ(text.Size().y, 86);
    EXPECT_FALSE(text.Fits());
    text.Set("Savaş başlıyor", {.minSize = 20}, narrow);
    // Four fifths of the width needs four fifths of the size, 40 * 0.8 = 32. A minimum of 36 lies
    // above that, so the text cannot fit in the next case.
    EXPECT_EQ(text.FontSize(), 32);
    EXPECT_TRUE(text.Fits());
    text.Set("Savaş başlıyor", {.minSize = 36}, narrow);
    EXPECT_FALSE(text.Fits());

    // A lone '<' and a tag with an unknown colour are ordinary text and stay visible.
    text.Set("ğĞşŞıİçÇöÖüÜ\n1 < 2 <color=nothing>", {}, narrow);
    EXPECT_TRUE(text.HasEveryGlyph());
    EXPECT_EQ(text.Plain(), "ğĞşŞıİçÇöÖüÜ\n1 < 2 <color=nothing>");
    // A character the font lacks, and a UTF-8 sequence cut off after its first byte.
    for (const char* lacking : {"龍", "\xC4"}) {
        text.Set(lacking, {}, narrow);
        EXPECT_FALSE(text.HasEveryGlyph());
    }
}

TEST_F(GraphicsTest, TextStaysWholeAndInPlaceAtEveryWindowSizeThoughTheGlyphsOutgrowTheirRoom) {
    Text text;
    text.Set("ĞŞİÇÖÜWM", {.size = 120}, Vec2(Text::Unbounded));
    // Kept through all the scales, so that glyphs of many sizes compete for the same atlas.
    Frame frame;
    const auto paint = [&](const Painter& screen) { text.Paint(screen, {Vec2(0), Screen::Size()}, {}); };
    Paint(frame, paint);
    const Rect atFullSize = PaintedBounds(frame);

    std::size_t texelsMade = 0;
    for (float pixelScale = 0.5f; pixelScale < 2; pixelScale += 0.025f) {
        Paint(frame, paint, pixelScale);
        // Eight letters with two quads of six vertices each; a glyph that found no room would
        // leave fewer.
        EXPECT_EQ(frame.Vertices().size(), 8 * 2 * 6u);
        EXPECT_LT(glm::distance(PaintedBounds(frame).min, atFullSize.min), 8);
        EXPECT_LT(glm::distance(PaintedBounds(frame).max, atFullSize.max), 8);
        for (const Atlas::Upload& upload : frame.GetAtlas().TakeUploads()) {
            texelsMade += upload.texels.size();
        }
    }
    // More texels were made than the atlas can hold at once, which proves that room was used
    // again. Without this the loop might never have put it to the test.
    EXPECT_GT(texelsMade, std::size_t(Atlas::Size * Atlas::Size));
}

} // namespace
} // namespace Tarnwick::Brennova
