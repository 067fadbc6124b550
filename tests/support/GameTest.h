#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Prelude.h"
#include "engine/content/Content.h"

namespace Tarnwick::Brennova {

/// A run of the whole game on the real content, in a data folder of its own and without a scene.
/// A test fails when an error is logged that it has not taken.
class GameTest : public testing::Test {
protected:
    static constexpr float FrameLength = 1.0f / 60;

    GameTest();
    ~GameTest() override;

    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Adds the test's own classes to each run.
    virtual void RegisterExtras(Registry& /*registry*/) {}

    /// Ends the run and starts another on the same folders.
    void Restart();
    void EndRun() { _run.reset(); }

    void Step(int frames = 1);
    /// Plays that many seconds of real time.
    void Play(float seconds);
    /// Plays until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float mostSeconds);
    /// Loads the scene and plays its first frame.
    void OpenScene(const std::string& name);

    /// Puts into the scene the object that the YAML describes.
    static Ref<Object> Spawn(const std::string& yaml, Ref<Object> parent = nullptr);
    /// Adds or replaces a file of the content, such as "data/test.yaml", for this test alone.
    /// The first call restarts the run, so call it before anything else.
    void WriteContent(const std::string& path, const std::string& text);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// What the next Restart hands to the run.
    RunOptions options;
    /// Every line logged, of any level.
    std::vector<std::string> log;

private:
    std::filesystem::path _scratch;
    std::vector<std::string> _errors;
    std::unique_ptr<Engine::Run> _run;
};

} // namespace Tarnwick::Brennova
