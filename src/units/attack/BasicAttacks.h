#pragma once

#include "units/attack/Projectile.h"
#include "units/combat/Strategies.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// Hits every target at once, and is over one attack interval later.
class BasicMeleeAttack final : public Tracked, public IEffectStrategy {
public:
    explicit BasicMeleeAttack(IActor& actor) : _stat(&actor.GetStat()) {}

    BasicMeleeAttack& SetStat(Ref<CharacterStat> stat);
    void SetLayer(LayerMask /*layers*/) override {}

    void StartEffect(Ref<Object> attacker, const Targets& targets, Callback effectFinished) override;
    void StopEffect(Ref<Object> /*attacker*/, Callback /*effectFinished*/) override {}

private:
    /// The base stats, so a bonus on attack speed does not shorten the swing.
    Ref<CharacterStat> _stat;
};

/// Winds up, then looses one homing shot at each target. The damage is dealt when a shot touches a unit.
class BasicRangedAttack final : public Tracked, public IEffectStrategy {
public:
    BasicRangedAttack(IActor& actor, LayerMask layerMask);

    BasicRangedAttack& SetStat(Ref<CharacterStat> stat);
    BasicRangedAttack& Projectile(Template<UnitBehavior::Projectile> projectile);
    void SetLayer(LayerMask layers) override { _layerMask = layers; }

    void StartEffect(Ref<Object> attacker, const Targets& targets, Callback effectFinished) override;
    void StopEffect(Ref<Object> attacker, Callback effectFinished) override;

private:
    /// Lives from the start of a wind-up to its end, and owns the listeners on the targets' deaths.
    struct WindUp : Tracked {
        std::size_t livingTargets = 0;
    };

    void FireVolley(Ref<Object> attacker, const Targets& targets, const Callback& effectFinished);
    void Shoot(Ref<Object> attacker, Ref<Object> target);
    bool TryDamage(Ref<Object> attacker, Ref<Object> touched);

    Template<UnitBehavior::Projectile> _projectilePrefab;
    LayerMask _layerMask;
    Ref<CharacterStat> _stat;
    bool _walksBetweenAttacks;
    std::unique_ptr<WindUp> _windUp;
};

/// Is over as soon as it starts.
class NonAttack final : public IEffectStrategy {
public:
    void SetLayer(LayerMask /*layers*/) override {}

    void StartEffect(Ref<Object> attacker, const Targets& /*targets*/, Callback effectFinished) override {
        StopEffect(attacker, std::move(effectFinished));
    }
    void StopEffect(Ref<Object> attacker, Callback effectFinished) override;
};

/// Gives a unit a melee attack.
class BasicMeleeAttackSO final : public EffectStrategySO {
public:
    std::unique_ptr<IEffectStrategy> GetStrategy(IActor& actor) const override {
        return std::make_unique<BasicMeleeAttack>(actor);
    }
};

/// Gives a unit a ranged attack whose shots harm the units on some layers.
class BasicRangedAttackSO final : public EffectStrategySO {
public:
    Engine::LayerMask LayerMask() const { return _layers; }

    std::unique_ptr<IEffectStrategy> GetStrategy(IActor& actor) const override {
        return std::make_unique<BasicRangedAttack>(actor, _layers);
    }

    void Describe(Fields& fields) override { fields("_layers", _layers); }

private:
    Engine::LayerMask _layers;
};

} // namespace Tarnwick::Brennova::UnitBehavior
