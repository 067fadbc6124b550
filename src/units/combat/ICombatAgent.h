#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "units/combat/Hit.h"
#include "units/data/ICombatAgentModel.h"

namespace Tarnwick::Brennova::UnitBehavior {

class Projectile;

/// What a unit offers to its strategies and skills.
class IActor {
public:
    virtual ~IActor() = default;

    virtual Ref<Object> SceneObject() const = 0;
    /// The live base stats; the current hit points are here.
    virtual CharacterStat& GetStat() = 0;
    virtual ICombatAgentModel& GetModel() = 0;
    virtual Template<Projectile> GetProjectile() const = 0;
};

/// A fighter or an enemy, as the rest of the battle sees it.
class ICombatAgent : public IActor {
public:
    /// Raised once, before the unit's object is destroyed.
    Event<> UnitDied;
    /// The current and the greatest hit points.
    Event<float, float> HPChanged;
    /// The same, for the changes that HPChanged leaves out, such as regeneration: the bar follows them, a heal's
    /// sparkle does not.
    Event<float, float> QuietHPChanged;

    /// A dead unit's object stays in the scene until the end of the frame.
    virtual bool IsDead() const = 0;

    virtual void StartCombat() = 0;
    virtual void StopCombat() = 0;

    /// The defender works on its own copy of the attempt, so one attempt can serve many hits.
    virtual GuardResult TakeDamage(HitAttempt attempt, Ref<ICombatAgent> instigator) = 0;
    /// The attacker's side of a hit.
    virtual void OnHit(const GuardResult& result) = 0;
    virtual void Heal(float healingAmount, Ref<ICombatAgent> instigator) = 0;

    virtual void OnTargeting() = 0;
    virtual void OnAttackStarted() = 0;
    virtual void OnAttackEnded() = 0;
    virtual void OnDeath() = 0;
};

/// The side of a combat agent that knows from which kind of model it is built.
template <class Model> class ICombatAgentOf {
public:
    virtual ~ICombatAgentOf() = default;

    virtual void Init(std::shared_ptr<Model> model) = 0;
};

using Targets = std::vector<Ref<ICombatAgent>>;

/// A unit that can wear a status icon.
class IAffectable {
public:
    virtual ~IAffectable() = default;

    virtual void ShowEffect(const Template<>& effect) = 0;
};

/// A unit that can be stunned.
class IApplyStun {
public:
    virtual ~IApplyStun() = default;

    virtual void ApplyStun(float duration) = 0;
};

} // namespace Tarnwick::Brennova::UnitBehavior
