/*
 * Ends a test's run with a check for errors left untaken, and gives a test its own copy of the
 * content to change.
 */
#include "support/GameTest.h"

#include <fstream>

#include "engine/content/ObjectBuilder.h"

namespace Tarnwick::Brennova {

namespace fs = std::filesystem;

void GameTest::TearDown() {
    // The run ends first so that errors logged on the way out count too.
    EndRun();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

Ref<Object> GameTest::Spawn(const std::string& yaml, Ref<Object> parent) {
    return World::Current().Enter(BuildObject(Node::Parse(yaml, "test"), "Object"), parent);
}

void GameTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path ownContent = ScratchFolder() / "content";
    // The first call copies the content and restarts; later ones find the copy in use and just
    // write.
    if (options.contentFolder != ownContent) {
        fs::copy(options.contentFolder, ownContent, fs::copy_options::recursive);
        options.contentFolder = ownContent;
        Restart();
    }
    const fs::path file = ownContent / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace Tarnwick::Brennova
