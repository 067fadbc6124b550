/*
 * Places a trap on the top row and slows the enemies that enter it. Execute creates the trap and
 * gives it its percentage; from then on the collider acts by itself on each trigger.
 */
#include "battle/boosts/kinds/ForestTrap.h"

#include "core/runtime/TransformMethodHelper.h"
#include "engine/physics/Collider.h"
#include "units/unit/EnemyBehaviour.h"

namespace Tarnwick::Brennova {

void ForestTrapCollider::OnTriggerEnter(Ref<Collider> other) {
    constexpr float LongerThanAnyWave = 1000;
    if (const auto enemy = other->GetObject()->Get<Enemy::EnemyBehaviour>()) {
        // A percentage of 40 becomes a factor of 0.6.
        enemy->ApplySlow(1 - _slowAmount / 100, LongerThanAnyWave);
    }
}

void RL_ForestTrapBehavior::Execute() {
    // Removed before the new one exists, so the search cannot find the new trap, and two levels do
    // not both slow an enemy.
    if (const auto earlier = FindInScene<ForestTrapCollider>()) {
        earlier->GetObject()->Destroy();
    }
    const Vec2 topRow(0, 5.5f);
    TransformMethodHelper::Instance()->InstantiateObject(_prefab, topRow)->Init(_slowPercentage);
}

void RL_ForestTrapSO::Describe(Fields& fields) {
    RogueLikeDataSO::Describe(fields);
    fields("SlowDownPercentage", SlowDownPercentage)("ColliderPrefab", ColliderPrefab);
}

} // namespace Tarnwick::Brennova
