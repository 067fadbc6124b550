#pragma once

#include "units/targeting/RankedTargeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// The nearest first, either way along a lane one cell wide that runs through the user.
class LaneTargeting : public RankedTargeting {
public:
    void Describe(Fields& fields) override;

protected:
    enum Axis { X, Y };

    LaneTargeting(Axis along, float cellSize);

private:
    template <Axis Along> static float DistanceAlong(const Object& candidate, Vec2 center) {
        return std::abs(candidate.Position()[Along] - center[Along]);
    }

    Colliders Query(Vec2 center, float radius) const override;

    Axis _along;
    float _cellSize;
};

/// The asset of a lane rule.
template <class Strategy> class LaneTargetingAsset : public TargetingAsset<Strategy> {
public:
    void Describe(Fields& fields) override {
        TargetingStrategySO::Describe(fields);
        fields("_cellSize", _cellSize);
    }
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override {
        return this->Make(actor, _cellSize);
    }

private:
    float _cellSize = 1;
};

/// The nearest above or below the user.
struct TargetingNearestInSameColumn final : LaneTargeting {
    explicit TargetingNearestInSameColumn(float cellSize = 1) : LaneTargeting(Y, cellSize) {}
};
struct TargetingNearestInSameColumnSO final : LaneTargetingAsset<TargetingNearestInSameColumn> {};

/// The nearest to the left or right of the user.
struct TargetingNearestInSameRow final : LaneTargeting {
    explicit TargetingNearestInSameRow(float cellSize = 1) : LaneTargeting(X, cellSize) {}
};
struct TargetingNearestInSameRowSO final : LaneTargetingAsset<TargetingNearestInSameRow> {};

/// The nearest solid unit on a ray as long as the user's range.
class TargetingClosestByRaycast final : public RankedTargeting {
public:
    explicit TargetingClosestByRaycast(Vec2 ray = {})
        : RankedTargeting(SquaredDistance, Direction::Ascending), _ray(ray) {}

private:
    Colliders Query(Vec2 center, float radius) const override;

    Vec2 _ray;
};

/// Its strategies deliver one target, whatever number it names.
class TargetingClosestByRaycastSO final : public TargetingAsset<TargetingClosestByRaycast> {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override;

private:
    Vec2 _ray{0};
};

} // namespace Tarnwick::Brennova::UnitBehavior
