#pragma once

#include "core/analytics/AnalyticsEventManager.h"
#include "units/BattlefieldTest.h"

namespace Tarnwick::Brennova {

/// A battlefield with practice dummies, on which strategies and skills written in YAML can be tried.
class SkirmishTest : public BattlefieldTest {
protected:
    using Unit = Ref<UnitBehaviour>;

    /// An enemy without skills or armour that stands still, with 500 of 1000 hit points and 20 damage.
    static Ref<EnemyBehaviour> Dummy(const std::string& name, Vec2 position) {
        const auto dummy = AddEnemy("GOBLIN", position);
        dummy->GetObject()->SetName(name);
        CharacterStat& stat = dummy->GetStat();
        stat.Health = 500;
        stat.MaxHP = 1000;
        stat.AttackDamage = 20;
        stat.ProjectileSpeed = 10;
        stat.TargetingRange = 2;
        stat.PhysicalDefense = stat.MagicalDefense = stat.MovementSpeed = 0;
        return dummy;
    }

    /// Reads a field's value from YAML.
    template <class T> static T Make(const std::string& yaml) { return ReadAs<T>(Node::Parse(yaml, "test")); }

    static int Uses(const std::string& skillId) {
        for (const auto& [id, count] : AnalyticsEventManager::SkillUses()) {
            if (id == skillId) {
                return count;
            }
        }
        return 0;
    }
};

} // namespace Tarnwick::Brennova
