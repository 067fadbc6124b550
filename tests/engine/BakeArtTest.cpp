/*
 * Runs the art baker as a separate program on a folder with one picture, restarts the game on the
 * result, and checks either what the engine loads or what the baker complained of. Bake must write
 * the SVG, run the program and set the baked folder before it restarts, since the checks read
 * sprites and puppets from the new run.
 */
#include <fstream>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Sprite.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

namespace fs = std::filesystem;

class BakeArtTest : public GameTest {
protected:
    /// Bakes an art folder whose only picture is `thing`, and restarts on it. Returns what the baker complained of.
    std::string Bake(const std::string& attributes, const std::string& body) {
        fs::create_directories(_folder / "art");
        std::ofstream(_folder / "art/thing.svg") << fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" {}>{}</svg>)", attributes, body);
        const int status = std::system(
            fmt::format("'{0}' '{1}/art' '{1}/baked' 2> '{1}/log'", _baker.string(), _folder.string()).c_str());
        std::string complaint;
        std::getline(std::ifstream(_folder / "log"), complaint);
        // A failed bake has to say why and a successful one has to stay silent, so exit status and
        // complaint must agree.
        EXPECT_EQ(status == 0, complaint.empty());
        options.bakedFolder = _folder / "baked";
        Restart();
        return complaint;
    }

private:
    // Taken at construction, because Bake later points options.bakedFolder at the test's own
    // output, from which the program could not be found.
    fs::path _baker = options.bakedFolder.parent_path() / "bake_art";
    fs::path _folder = options.dataFolder;
};

TEST_F(BakeArtTest, APuppetsPartsAreTrimmedAndBakedAtFullOpacityAndAChangeIsBakedAnew) {
    ASSERT_EQ(Bake(R"(data-parts="" data-pivot="0 10" data-scale="2")", R"(
<g id="spark" data-pivot="10 -20" data-parent="body" opacity="0"><rect x="10" y="-30" width="20" height="10" fill="red"/></g>
<g id="body"><circle r="40"/></g>)"),
              "");
    const PuppetPart& spark = Puppet::Find("thing")->parts.at(0);
    EXPECT_EQ(spark.sprite, Sprite::Find("thing/spark"));
    EXPECT_EQ(spark.parent, 1);
    EXPECT_EQ(spark.restAlpha, 0);
    // SVG counts y downwards, joints upwards: from the picture's pivot (0, 10) to the part's (10,
    // -20) is 10 across and 10 + 20 = 30 up.
    EXPECT_EQ(spark.joint, Vec2(10, 30));
    // The 20 by 10 rectangle has its lower left corner on the pivot; a margin of 1 on each side
    // makes that -1 to 21 and -1 to 11.
    EXPECT_EQ(spark.sprite.Record().trimmed, (Rect{spark.sprite.Pivot() - 1.0f, spark.sprite.Pivot() + Vec2(21, 11)}));

    Atlas atlas;
    atlas.SpritePatch(spark.sprite.Record(), 0, false);
    const auto [at, size, texels] = atlas.TakeUploads().back();
    const Texel middle = texels.at(size.y / 2 * size.x + size.x / 2);
    EXPECT_THAT((std::array{middle.r, middle.g, middle.b, middle.a}), testing::ElementsAre(255, 0, 0, 255));

    ASSERT_EQ(Bake("", R"(<circle r="9"/>)"), "");
    EXPECT_TRUE(Sprite::Find("thing"));
    EXPECT_FALSE(Puppet::Find("thing"));
}

TEST_F(BakeArtTest, AMistakeIsReportedWithItsFile) {
    const std::vector<std::array<std::string, 3>> cases = {
        {"", "\n<g>", "line 2: "},
        {"", "", "'thing' shows nothing"},
        {R"(data-pivot="3")", "", "line 1: data-pivot: expected 2 number(s)"},
        {R"(data-border="60 0 60 0")", "", "line 1: data-border"},
        {R"(data-parts="")", R"(<g id="a" data-parent="b"/>)", "line 1: data-parent: no part 'b'"},
        {R"(data-parts="")", R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)",
         "line 1: data-parent: the part carries itself"},
    };
    for (const auto& [attributes, body, message] : cases) {
        EXPECT_THAT(Bake(attributes, body), testing::HasSubstr("art/thing.svg: error: " + message));
    }
}

} // namespace
} // namespace Tarnwick::Brennova
