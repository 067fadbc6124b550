#pragma once

#include "engine/physics/Collider.h"
#include "units/targeting/Targeting.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// The search behind every "nearest", "highest" and "lowest" rule: it ranks the units within a shape by a key and
/// delivers the best. Equal keys keep the order of the physics query.
class RankedTargeting : public PollingTargeting {
public:
    void StartTargeting(TargetsCallback targetsAcquired) final;

protected:
    using Key = float (*)(const Object& candidate, Vec2 center);
    using Colliders = std::vector<Ref<Collider>>;
    enum class Direction { Ascending, Descending };

    RankedTargeting(Key key, Direction direction) : _key(key), _direction(direction) {}

    static float SquaredDistance(const Object& candidate, Vec2 center);

    /// A stat of the candidate's base record, so its modifiers do not count.
    template <float CharacterStat::*Stat> static float BaseStat(const Object& candidate, Vec2 /*center*/) {
        const auto agent = candidate.Get<ICombatAgent>();
        return agent ? agent->GetStat().*Stat : 0;
    }

    virtual float Radius() const { return UserRange(); }
    /// A circle, unless the rule has a shape of its own.
    virtual Colliders Query(Vec2 center, float radius) const;

private:
    struct Candidate {
        float rank;
        const Object* object;
    };

    bool TryDeliver(const TargetsCallback& targetsAcquired);
    Targets FindBest();
    Routine KeepSearching(TargetsCallback targetsAcquired);

    Key _key;
    Direction _direction;
    /// Used within one pass, and kept only for its capacity.
    std::vector<Candidate> _candidates;
};

} // namespace Tarnwick::Brennova::UnitBehavior
