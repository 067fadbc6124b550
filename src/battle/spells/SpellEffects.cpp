/*
 * Carries out a cast: shows the spell's visual, then acts on the units that the indicator has
 * collected. Heal, curse and slow act at once, while blizzard, fireball and smite leave their hits
 * to delayed routines. The targets are fixed at the cast, so a unit that walks in during the delay
 * is not hit. Each delayed callback holds copies of what it needs and does not rely on the effect
 * object.
 */
#include "battle/spells/SpellEffects.h"

#include <ranges>

#include "core/runtime/CoroutineHelper.h"
#include "core/runtime/TransformMethodHelper.h"
#include "units/unit/CharacterBehaviour.h"

namespace Tarnwick::Brennova {

using Enemy::EnemyBehaviour;

namespace {

constexpr float BlizzardDelay = 0.5f;
constexpr float FireballDelay = 0.1f;
constexpr float SmiteDelay = 0.35f;

// Keeps the indicator's order, on which the fireball depends when it picks the first few. Targets
// without the wanted component are left out.
template <class Unit> std::vector<Ref<Unit>> TargetsOfKind(const IndicatorItemController& indicator) {
    std::vector<Ref<Unit>> units;
    for (const Ref<Object>& target : indicator.GetCurrentTargets()) {
        if (const Ref<Unit> unit = target->Get<Unit>()) {
            units.push_back(unit);
        }
    }
    return units;
}

// Turns a reduction into the factor that remains: 25 gives 0.75 and 100 gives 0. Nothing is
// clamped, so the percentage has to lie between 0 and 100.
float ShareLeftAfter(float percentage) {
    return 1 - percentage / 100;
}

void ShowStatus(EnemyBehaviour& enemy, const Template<>& icon) {
    if (icon) {
        enemy.ShowEffect(icon);
    }
}

} // namespace

Ref<Object> SpellEffect::PlayVisual(Vec2 position) const {
    const Ref<Object> visual = TransformMethodHelper::Instance()->InstantiateObject(_prefab, position);
    // Replaces whatever scale the template has by now. The visual is returned so that a caller can
    // still resize it, as the curse does.
    visual->SetLocalScale(_size);
    return visual;
}

void DamagingSpellEffect::ApplyDamage(const HitAttempt& hitAttempt, Ref<EnemyBehaviour> enemy) {
    if (enemy) {
        enemy->TakeDamage(hitAttempt, nullptr);
    }
}

void DamagingSpellEffect::HitAfter(float seconds, int targetNumber, Ref<EnemyBehaviour> enemy) const {
    // The hit is made now and captured by value. The number keeps the routine names of one cast
    // apart, such as Target_0 and Target_1.
    CoroutineHelper::Instance()->PlayRoutine(enemy, fmt::format("Target_{}", targetNumber), seconds,
                                             [hit = MakeHit(), enemy] { ApplyDamage(hit, enemy); });
}

void SpellEffect_Blizzard::Execute(const IndicatorItemController& indicator) {
    PlayVisual(indicator.GetObject()->Position());
    const auto enemies = TargetsOfKind<EnemyBehaviour>(indicator);
    for (const Ref<EnemyBehaviour>& enemy : std::views::reverse(enemies)) {
        // The whole effect is copied into the callback, because the stun's duration and the icon
        // are needed on landing as well as the damage.
        CoroutineHelper::Instance()->PlayRoutine(
            enemy, BlizzardDelay, [blizzard = *this, enemy] { blizzard.ApplyDamage(blizzard.MakeHit(), enemy); });
    }
}

void SpellEffect_Blizzard::ApplyDamage(const HitAttempt& hitAttempt, Ref<EnemyBehaviour> enemy) const {
    if (enemy) {
        enemy->ApplyStun(_duration);
        ShowStatus(*enemy, _statusIcon);
        // The qualified name is essential: this method hides the one of the base class, and a
        // plain call would call itself without end.
        DamagingSpellEffect::ApplyDamage(hitAttempt, enemy);
    }
}

void SpellEffect_Curse::Execute(const IndicatorItemController& indicator) {
    // The indicator's scale overrides the size that PlayVisual has just set, so a curse aimed at
    // the full field covers the stretched area.
    PlayVisual(indicator.GetObject()->Position())->SetLocalScale(indicator.GetObject()->LocalScale());
    for (const Ref<EnemyBehaviour>& enemy : TargetsOfKind<EnemyBehaviour>(indicator)) {
        enemy->ApplyCurse(ShareLeftAfter(_damageReducePercentage), _duration);
        ShowStatus(*enemy, _statusIcon);
    }
}

void SpellEffect_Fireball::Execute(const IndicatorItemController& indicator) {
    PlayVisual(indicator.GetObject()->Position());
    const auto enemies = TargetsOfKind<EnemyBehaviour>(indicator);
    // Stops at whichever comes first: with 5 enemies and a maximum of 3 it hits numbers 0, 1 and
    // 2, with 2 enemies both.
    for (int i = 0; i < std::ssize(enemies) && i < _maxTargetCount; ++i) {
        HitAfter(FireballDelay, i, enemies[i]);
    }
}

void SpellEffect_Heal::Execute(const IndicatorItemController& indicator) {
    PlayVisual(indicator.GetObject()->Position());
    for (const auto& fighter : TargetsOfKind<Character::CharacterBehaviour>(indicator)) {
        fighter->Heal(_healAmount, nullptr);
    }
}

void SpellEffect_Slow::Execute(const IndicatorItemController& indicator) {
    PlayVisual(indicator.GetObject()->Position());
    for (const Ref<EnemyBehaviour>& enemy : TargetsOfKind<EnemyBehaviour>(indicator)) {
        enemy->ApplySlow(ShareLeftAfter(_slowPercentage), _duration);
        ShowStatus(*enemy, _statusIcon);
    }
}

void SpellEffect_Smite::Execute(const IndicatorItemController& indicator) {
    // The tutorial's variant may move the visual elsewhere; the target below does not depend on
    // that position.
    PlayVisual(VisualPosition(indicator.GetObject()->Position()));
    const std::vector<Ref<Object>> targets = indicator.GetCurrentTargets();
    // The list is tested first, since front() on an empty one is undefined. When the first target
    // is no enemy, nobody is hit, even if an enemy comes second.
    if (const Ref<EnemyBehaviour> enemy = targets.empty() ? nullptr : targets.front()->Get<EnemyBehaviour>()) {
        HitAfter(SmiteDelay, 0, enemy);
    }
}

} // namespace Tarnwick::Brennova
