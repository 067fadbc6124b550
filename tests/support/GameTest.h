#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Prelude.h"
#include "engine/content/Content.h"
#include "playtest/Driver.h"

namespace Tarnwick::Brennova {

/// A run of the whole game on the real content, in a data folder of its own and without a scene. The Driver steps
/// and touches it. A test fails when an error is logged that it has not taken.
class GameTest : public testing::Test, public Driver {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Puts into the scene the object that the YAML describes.
    static Ref<Object> Spawn(const std::string& yaml, Ref<Object> parent = nullptr);
    /// Adds or replaces a file of the content, such as "data/test.yaml", for this test alone.
    /// The first call restarts the run, so call it before anything else.
    void WriteContent(const std::string& path, const std::string& text);

    /// Every line logged, of any level.
    std::vector<std::string> log;

private:
    void OnLog(LogLevel /*level*/, const std::string& line) override { log.push_back(line); }
};

} // namespace Tarnwick::Brennova
