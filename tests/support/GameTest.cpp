#include "support/GameTest.h"

#include <cstdlib>
#include <fstream>

#include "app/Register.h"
#include "engine/content/ObjectBuilder.h"

namespace Tarnwick::Brennova {

namespace fs = std::filesystem;

GameTest::GameTest() {
    std::string scratch = fs::temp_directory_path() / "brennova-test-XXXXXX";
    _scratch = mkdtemp(scratch.data());

    const fs::path buildFolder = fs::canonical("/proc/self/exe").parent_path();
    options.contentFolder = fs::canonical(buildFolder / "../../content");
    options.bakedFolder = buildFolder / "baked";
    options.dataFolder = _scratch / "data";
    options.seed = 1;
    options.log = [this](LogLevel level, const std::string& line) {
        log.push_back(line);
        if (level == LogLevel::Error) {
            _errors.push_back(line);
        }
    };
    fs::create_directories(options.dataFolder);
}

GameTest::~GameTest() {
    std::error_code ignored;
    fs::remove_all(_scratch, ignored);
}

void GameTest::TearDown() {
    EndRun();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void GameTest::Restart() {
    EndRun();
    Registry registry = WholeGame();
    RegisterExtras(registry);
    _run = std::make_unique<Engine::Run>(options, std::move(registry));
    Content::Current();
}

void GameTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _run->Step(FrameLength);
    }
}

void GameTest::Play(float seconds) {
    Step(RoundToInt(seconds / FrameLength));
}

bool GameTest::PlayUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (int left = RoundToInt(mostSeconds / FrameLength); left > 0 && !condition(); --left) {
        Step();
    }
    return condition();
}

void GameTest::OpenScene(const std::string& name) {
    Scenes::Load(name);
    Step();
}

Ref<Object> GameTest::Spawn(const std::string& yaml, Ref<Object> parent) {
    return World::Current().Enter(BuildObject(Node::Parse(yaml, "test"), "Object"), parent);
}

void GameTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path ownContent = _scratch / "content";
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
