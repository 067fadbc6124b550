#include "engine/graphics/DebugLines.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace Engine::DebugLines {

namespace {

#ifdef BRENNOVA_DEVELOPMENT
constexpr bool IsShown = true;
#else
constexpr bool IsShown = false;
#endif

constexpr float Width = 2;

struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
    double endTime;
    Owner scene;
};

std::vector<Line>& LiveLines() {
    auto& lines = RunWide<std::vector<Line>>();
    std::erase_if(lines, [](const Line& line) { return line.endTime < Time::Now() || !line.scene.IsAlive(); });
    return lines;
}

} // namespace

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
