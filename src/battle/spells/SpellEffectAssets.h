/*
 * Keeps the settings of each kind of spell effect and turns them into effect objects. A spell
 * calls GetEffectBehavior through the base class with its scaled template, and the asset adds its
 * own numbers. Each call makes a new object owned by the caller, so spells made from one asset
 * share no effect state. The numbers are copied at that moment, and a later change to the asset
 * reaches only effects made afterwards.
 */
#pragma once

#include <memory>

#include "battle/spells/SpellEffects.h"

namespace Tarnwick::Brennova {

/// Holds the numbers of a spell's effect, and makes that effect.
class SpellEffectBaseSO : public Asset {
public:
    /// `prefab` is the spell's visual, already scaled by its range.
    virtual std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const = 0;
};

class SpellEffect_BlizzardSO final : public SpellEffectBaseSO {
public:
    float Damage = 0;
    // Handed to the enemy as the length of its stun, which begins when the hit lands and not at
    // the cast.
    float FreezeDuration = 0;
    // May be empty; the enemy is then frozen without an icon.
    Template<> StatusIcon;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        return std::make_unique<SpellEffect_Blizzard>(Damage, FreezeDuration, prefab, StatusIcon);
    }
    void Describe(Fields& fields) override {
        fields("Damage", Damage)("FreezeDuration", FreezeDuration)("StatusIcon", StatusIcon);
    }
};

class SpellEffect_CurseSO final : public SpellEffectBaseSO {
public:
    // A percentage and not a fraction: 30 reaches the enemy as a factor of 0.7, while 0.3 would
    // leave 0.997 and hardly be felt.
    float DamageReducePercentage = 0;
    float Duration = 0;
    Template<> StatusIcon;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        return std::make_unique<SpellEffect_Curse>(DamageReducePercentage, Duration, prefab, StatusIcon);
    }
    void Describe(Fields& fields) override {
        fields("DamageReducePercentage", DamageReducePercentage)("Duration", Duration)("StatusIcon", StatusIcon);
    }
};

class SpellEffect_FireballSO final : public SpellEffectBaseSO {
public:
    float Damage = 0;
    // Counts enemies alone, since other targets are filtered out first. At the default of 0 the
    // fireball plays its visual and hits nobody.
    int MaxTargetCount = 0;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        return std::make_unique<SpellEffect_Fireball>(Damage, MaxTargetCount, prefab);
    }
    void Describe(Fields& fields) override { fields("Damage", Damage)("MaxTargetCount", MaxTargetCount); }
};

class SpellEffect_HealSO final : public SpellEffectBaseSO {
public:
    // Each fighter in the area gets the full amount; it is not divided among them.
    float HealAmount = 0;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        return std::make_unique<SpellEffect_Heal>(HealAmount, prefab);
    }
    void Describe(Fields& fields) override { fields("HealAmount", HealAmount); }
};

class SpellEffect_SlowSO final : public SpellEffectBaseSO {
public:
    // Also a percentage: 40 is passed on as a factor of 0.6.
    float SlowPercentage = 0;
    float Duration = 0;
    Template<> StatusIcon;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        return std::make_unique<SpellEffect_Slow>(SlowPercentage, Duration, prefab, StatusIcon);
    }
    void Describe(Fields& fields) override {
        fields("SlowPercentage", SlowPercentage)("Duration", Duration)("StatusIcon", StatusIcon);
    }
};

class SpellEffect_SmiteSO final : public SpellEffectBaseSO {
public:
    float Damage = 0;
    bool IsFTUE = false;

    std::unique_ptr<ISpellEffectBehavior> GetEffectBehavior(const Template<>& prefab) const override {
        // The flag affects only where the bolt is shown. Both variants share one Execute, so
        // target, damage and delay are the same.
        if (IsFTUE) {
            return std::make_unique<SpellEffect_Smite_FTUE>(Damage, prefab);
        }
        return std::make_unique<SpellEffect_Smite>(Damage, prefab);
    }
    void Describe(Fields& fields) override { fields("Damage", Damage)("IsFTUE", IsFTUE); }
};

} // namespace Tarnwick::Brennova
