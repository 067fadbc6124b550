#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Main::UI {

enum class RewardItemType { Gold, Experience, CharacterShard, CommanderShard };

/// One cubic curve of a stream's path. It starts where the one before it ends.
struct BezierCurveMember {
    Ref<Object> pointOnCurve;
    Ref<Object> controlPoint0;
    Ref<Object> controlPoint1;

    void Describe(Fields& fields) {
        fields("pointOnCurve", pointOnCurve)("controlPoint0", controlPoint0)("controlPoint1", controlPoint1);
    }
};

/// How the icons of one kind of reward fly.
class ItemStreamData {
public:
    const Engine::Template<>& Template() const { return _template; }
    int Count() const { return count; }
    Ref<Object> Origin() const { return origin; }
    const std::vector<BezierCurveMember>& Path() const { return path; }
    /// Each icon's seconds of travel.
    float Duration() const { return duration; }
    /// The seconds between two departures.
    float Interval() const { return interval; }

    void Describe(Fields& fields) {
        fields("template", _template)("count", count)("origin", origin)("path", path);
        fields("duration", duration)("interval", interval);
    }

private:
    Engine::Template<> _template;
    int count = 0;
    Ref<Object> origin;
    std::vector<BezierCurveMember> path;
    float duration = 0;
    float interval = 0;
};

} // namespace Tarnwick::Brennova::Main::UI
