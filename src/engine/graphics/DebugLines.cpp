/*
 * Keeps lines in world coordinates and paints them through the main camera's view. Draw stores
 * each with its end time and its scene, and both Draw and Paint reach the list through LiveLines,
 * which drops what has expired.
 */
#include "engine/graphics/DebugLines.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace Engine::DebugLines {

namespace {

constexpr float Width = 2;

struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
    double endTime;
    Owner scene;
};

struct Lines {
    std::vector<Line> all;
    std::uint64_t frame = 0;
};

std::vector<Line>& LiveLines() {
    Lines& lines = RunWide<Lines>();
    // Only the first call in a frame sweeps. A line of 0 seconds is added after that sweep, so it
    // lasts until Paint and goes in the next frame.
    if (std::exchange(lines.frame, Time::Frame()) != Time::Frame()) {
        std::erase_if(lines.all, [](const Line& line) { return line.endTime <= Time::Now() || !line.scene.IsAlive(); });
    }
    return lines.all;
}

} // namespace

void Draw(Vec2 from, Vec2 to, Color color) {
    Draw(from, to, color, 0);
}

void Draw(Vec2 from, Vec2 to, Color color, float seconds) {
    if (IsShown) {
        LiveLines().push_back({from, to, color, Time::Now() + seconds, Owner::CurrentScene()});
    }
}

void Paint(const Painter& screen) {
    const Affine view = Camera::MainView();
    for (const Line& line : LiveLines()) {
        screen.DrawLine({}, view * line.from, view * line.to, Width, {line.color});
    }
}

} // namespace Engine::DebugLines
