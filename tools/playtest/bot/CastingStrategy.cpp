/*
 * Decides which spell to cast and where, then drags it there. ChooseCast goes through the slots
 * and asks PlanCast for the best aim among the places that PlacesWorthCastingAt finds. IsInCharge
 * and Move each work the plan out anew, so Move must follow at once, before the scene changes.
 */
#include "playtest/bot/CastingStrategy.h"

#include <algorithm>

#include "battle/spells/SpellItemUIController.h"
#include "battle/spells/SpellItemWSController.h"
#include "battle/stage/GameManager.h"
#include "engine/graphics/Camera.h"
#include "playtest/Sight.h"
#include "units/unit/CharacterBehaviour.h"

namespace Tarnwick::Brennova {

namespace {

constexpr int CrowdSize = 3;
constexpr float WoundedShare = 0.6f;

struct PlannedCast {
    Ref<Object> slot;
    Vec2 aim;
    int unitsReached = 0;
};

template <class Behavior> bool IsAimedBy(const SpellDefinition& spell) {
    return dynamic_cast<const Behavior*>(spell.SpellIndicatorStrategy.get());
}

/// Where those stand whom the spell is for, the nearest to the wall first.
std::vector<Vec2> PlacesWorthCastingAt(const SpellDefinition& spell) {
    // The cast throws for a spell whose indicator does not work on a grid.
    const Ref<Grid> grid = dynamic_cast<const GridIndicatorBehavior&>(*spell.SpellIndicatorStrategy).Grid();
    std::vector<Vec2> places;
    for (const Ref<UnitBehaviour>& unit : FindAllInScene<UnitBehaviour>()) {
        const bool isFighter = static_cast<bool>(unit.As<Character::CharacterBehaviour>());
        const bool isWounded = unit->HP() < unit->GetStat().MaxHP * WoundedShare;
        // A rock that is kept standing can hold the enemy out of everyone's reach for ever.
        const bool isWorthHealing = isFighter && isWounded && unit->GetStat().AttackDamage > 0;
        // A buff is for wounded fighters that can attack, and any other spell for whatever is not
        // a fighter.
        const bool isWanted = spell.SpellType == SpellType::Buff ? isWorthHealing : !isFighter;
        const Vec2 place = unit->GetObject()->Position();
        if (isWanted && !unit->IsDead() && grid->GetCellByWorldPosition(place)) {
            places.push_back(place);
        }
    }
    std::ranges::stable_sort(places, {}, [](Vec2 place) { return place.y; });
    return places;
}

std::optional<PlannedCast> PlanCast(const SpellItemUIController& slot) {
    const SpellDefinition& spell = *slot.SpellDefinition();
    const std::vector<Vec2> places = PlacesWorthCastingAt(spell);
    const bool reachesAll = IsAimedBy<SpellIndicatorBehavior_FullField>(spell);

    PlannedCast best{slot.GetObject(), Vec2(0)};
    for (const Vec2 aim : places) {
        const auto isReached = [&](Vec2 place) {
            // The range is a diameter: with 3, units up to 1.5 from the aim are reached.
            return reachesAll || glm::distance(aim, place) <= spell.SpellRange / 2;
        };
        // Only a larger count wins, so a tie goes to the place nearest the wall, which comes first
        // in the list.
        if (const int reached = std::ranges::count_if(places, isReached); reached > best.unitsReached) {
            best.aim = aim;
            best.unitsReached = reached;
        }
    }

    // It waits for a crowd only while there are enough enemies left to form one.
    const bool wantsCrowd = IsAimedBy<SpellIndicatorBehavior_AreaTarget>(spell) && spell.SpellType != SpellType::Buff;
    const int enemiesLeft = std::ssize(FindAllInScene<Enemy::EnemyBehaviour>());
    // One enemy asks for 1 unit, five for 2, and six or more for 3. The lower bound of 1 also
    // rules out a cast that reaches nobody.
    const int fewest = wantsCrowd || reachesAll ? std::clamp(enemiesLeft / 2, 1, CrowdSize) : 1;
    return best.unitsReached >= fewest ? std::optional(best) : std::nullopt;
}

/// The first of the book's spells that can be cast to some effect.
std::optional<PlannedCast> ChooseCast() {
    for (const Ref<SpellItemUIController>& slot : FindAllInScene<SpellItemUIController>()) {
        const SpellDefinition& spell = *slot->SpellDefinition();
        const bool isUsable =
            spell.IsAvailable() && FindInScene<Stage::GameManager>()->GetMana().IsManaEnough(spell.ManaCost);
        // A slot that cannot be touched is passed over, and a later spell may still be chosen.
        if (const auto cast = isUsable ? PlanCast(*slot) : std::nullopt; cast && Sight::IsTappable(cast->slot)) {
            return cast;
        }
    }
    return std::nullopt;
}

} // namespace

Vec2 TouchToAimAt(Vec2 point) {
    // The offset is taken off in world units, before the camera turns the point into pixels.
    return Camera::Main()->WorldToScreen(point - FindInScene<SpellItemWSController>()->AimOffset());
}

bool CastingStrategy::IsInCharge() const {
    return Style() == PlayStyle::Sensible && ChooseCast();
}

Routine CastingStrategy::Move() {
    // value() throws if there is nothing to cast, so IsInCharge has to hold.
    const PlannedCast cast = ChooseCast().value();
    return Gestures::Drag(Sight::CenterOf(cast.slot), TouchToAimAt(cast.aim));
}

} // namespace Tarnwick::Brennova
