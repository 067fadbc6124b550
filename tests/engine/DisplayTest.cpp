/*
 * Draws a small scene, saves it as a PNG and reads it back with stb_image, whose function bodies
 * this macro places here; it must come before the include and may be defined in only one source
 * file of a program.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/graphics/Display.h"
#include "engine/graphics/Owned.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using DisplayTest = GameTest;

TEST_F(DisplayTest, APictureShowsCoveringBlendedAndFlashedColoursInTheirPlaces) {
    Spawn(R"(
components: {Camera: {orthographicSize: 9.6, background: "#000080"}}
children:
  - components: {LineRenderer: {points: [[-5, 9], [-3, 9]], color: "#FF0000"}}
  - components: {LineRenderer: {points: [[-1, 9], [1, 9]], color: "#FF000080"}}
  - components: {SpriteRenderer: {sprite: ui/button_blue, flash: 1}})");
    const auto file = options.dataFolder / "picture.png";
    Display().SavePicture(file);

    Vec2i size;
    const Owned<stbi_uc, stbi_image_free> pixels(stbi_load(file.c_str(), &size.x, &size.y, nullptr, 3));
    ASSERT_TRUE(pixels);
    ASSERT_EQ(Vec2(size), Screen::Size());
    // Rows start at the top. The camera shows 19.2 units over 1920 pixels, 100 to a unit, so the
    // line at x -4, y 9 has its middle at 540 - 400 = 140 and 960 - 900 = 60. Half-transparent red
    // over blue 128 gives 128, 0, 64.
    const std::vector<std::pair<Vec2i, std::array<int, 3>>> cases = {
        {{140, 60}, {255, 0, 0}}, {{540, 60}, {128, 0, 64}}, {{540, 960}, {255, 255, 255}}, {{540, 1860}, {0, 0, 128}}};
    for (const auto& [at, color] : cases) {
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixels.get()[(at.y * size.x + at.x) * 3 + channel], color[channel], 2) << at.x << ", " << at.y;
        }
    }
}

} // namespace
} // namespace Tarnwick::Brennova
