#pragma once

#include "units/combat/Strategies.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// Base of the rules that search round a user.
class Targeting : public Editable, public ITargetingStrategy {
public:
    void Describe(Fields& fields) override { fields("_layerMask", _layerMask)("_numOfTargets", _numOfTargets); }
    void Check() const override { CheckNumOfTargets(_numOfTargets); }
    static void CheckNumOfTargets(int numOfTargets);

    Ref<Object> CurrentTargetTransform() const override { return _currentTarget; }
    bool HasTarget() const override { return _hasTarget; }

    ITargetingStrategy& SetUser(Ref<Object> user) override;
    ITargetingStrategy& SetStat(Ref<CharacterStat> stat) override;
    void SetLayer(LayerMask layers) override { _layerMask = layers; }
    void SetNumOfTargets(int numOfTargets) { _numOfTargets = numOfTargets; }

protected:
    /// Without a stat record it reaches nobody.
    float UserRange() const { return _stat ? _stat->TargetingRange : 0; }
    void Deliver(const Targets& targets, const TargetsCallback& targetsAcquired);
    void OnTargetNotFound() const { TargetNotFound.Raise(); }

    bool _hasTarget = false;
    LayerMask _layerMask;
    int _numOfTargets = 1;
    Ref<Object> _user;

private:
    Ref<Object> _currentTarget;
    Ref<CharacterStat> _stat;
};

/// Base of the rules that look again in every frame until they find somebody.
class PollingTargeting : public Targeting {
public:
    /// Stops only the search that was started last.
    void StopTargeting() final { _routine.Stop(); }

protected:
    /// A rule that a skill holds outlives the battle; its searches must not.
    void Poll(Routine search) { _routine = StartRoutine(Owner(this).InThisScene(), std::move(search)); }

    RoutineHandle _routine;
};

/// The asset of a rule that takes no more than a unit, the layers and the number of targets.
template <class Strategy> class TargetingAsset : public TargetingStrategySO {
public:
    void Check() const override { Targeting::CheckNumOfTargets(_numOfTargets); }
    std::unique_ptr<ITargetingStrategy> GetStrategy(IActor& actor) const override { return Make(actor); }

protected:
    template <class... Args> std::unique_ptr<Strategy> Make(IActor& actor, const Args&... args) const {
        auto strategy = std::make_unique<Strategy>(args...);
        strategy->SetUser(actor.SceneObject()).SetStat(&actor.GetModel().ModifiedStat()).SetLayer(_layers);
        strategy->SetNumOfTargets(_numOfTargets);
        return strategy;
    }
};

} // namespace Tarnwick::Brennova::UnitBehavior
