/*
 * Places named objects with colliders, moves time on by single frames and compares the contact
 * hooks that ran, in order, with the expected lines. The hooks write to a trace kept for the run,
 * which is emptied after a step, so one check sees one frame. Other tests ask for overlaps and ray
 * hits directly and compare names or distances. Layer names used here have to match the table that
 * SetUp writes.
 */
#include "engine/physics/Physics.h"

#include <limits>
#include <random>

#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Notes each contact of its object in the run's trace.
class Feeler : public Component {
public:
    // Runs after the contact has been noted, so the trace holds the line even when the function
    // throws.
    std::function<void(Ref<Collider>)> whenEntered;

private:
    void Note(const char* what, Ref<Collider> other) {
        RunWide<Trace>().push_back(fmt::format("{} {} {}", GetObject()->Name(), what, other->GetObject()->Name()));
    }
    void OnTriggerEnter(Ref<Collider> other) override {
        Note("enter", other);
        if (whenEntered) {
            whenEntered(other);
        }
    }
    void OnTriggerStay(Ref<Collider> other) override { Note("stay", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("exit", other); }
    void OnCollisionEnter(Ref<Collider> other) override { Note("hit", other); }
    void OnCollisionStay(Ref<Collider> other) override { Note("press", other); }
    void OnCollisionExit(Ref<Collider> other) override { Note("part", other); }
};

class PhysicsTest : public GameTest {
protected:
    void RegisterExtras(Registry& registry) override { registry.Add<Feeler>(); }

    void SetUp() override {
        // A pair is listed under one of its layers, yet both sides hear of the contact: Enemy does
        // not name EnemyZone, but an enemy still enters the zone.
        WriteContent("layers.yaml", "{Character: [], Enemy: [PlayerWall], PlayerWall: [], EnemySensor: [Character], "
                                    "CharacterShot: [Enemy], EnemyZone: [Enemy]}");
        // The new run is what picks up the table, so the file has to be written first.
        Restart();
    }

    // An empty collider entry takes the defaults, a circle of radius 0.5 or a box of size 1, and
    // the positions in the tests are worked out from these.
    static Ref<Object> Place(const std::string& name, const std::string& layer, Vec2 position,
                             const std::string& collider = "CircleCollider: ", Ref<Object> parent = nullptr) {
        return Spawn(fmt::format("{{name: {}, layer: {}, position: [{}, {}], components: {{{}, Feeler: }}}}", name,
                                 layer, position.x, position.y, collider),
                     parent);
    }
    static Ref<Object> PlaceZone() {
        return Place("Zone", "EnemyZone", {0, 0}, "BoxCollider: {size: [7, 1], isTrigger: true}");
    }

    Trace TraceOfFrame() {
        Step();
        // Leaves an empty trace behind, so lines of one frame cannot turn up in the check of the
        // next.
        return std::exchange(RunWide<Trace>(), {});
    }

    static Trace Names(const std::vector<Ref<Collider>>& colliders) {
        Trace names;
        for (const auto& collider : colliders) {
            names.push_back(collider->GetObject()->Name());
        }
        return names;
    }
};

TEST_F(PhysicsTest, ContactsFollowTheLayerTableAndReportExitsBeforeEnters) {
    const auto enemy = Place("Enemy", "Enemy", {0, 3});
    PlaceZone();
    Place("Wall", "PlayerWall", {0, -3}, "BoxCollider: {size: [7, 1]}");
    Place("Fighter", "Character", {0, 0});
    // The fighter stands in the middle of the zone, but the table does not pair Character with
    // EnemyZone, so nothing is noted.
    EXPECT_THAT(TraceOfFrame(), IsEmpty());

    // The zone's top is at 0.5 and the circle now reaches down to 0.4. At -2.1 it reaches -2.6,
    // past the wall's top at -2.5, and has left the zone.
    enemy->SetPosition({0, 0.9f});
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Enemy enter Zone", "Zone enter Enemy"));
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Enemy stay Zone", "Zone stay Enemy"));
    enemy->SetPosition({0, -2.1f});
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Enemy exit Zone", "Zone exit Enemy", "Enemy hit Wall", "Wall hit Enemy"));
    // A disabled component hears no hooks, but its object's contact goes on for the other side.
    enemy->Get<Feeler>()->SetEnabled(false);
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Wall press Enemy"));
    // Nothing moves here: the contact ends because Character and PlayerWall are not paired in the
    // table.
    enemy->SetLayer(Layer::Named("Character"));
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Wall part Enemy"));
}

TEST_F(PhysicsTest, BothSidesHearTheExitHoweverAColliderGoes) {
    PlaceZone();
    const std::function<void(Ref<Object>)> ways[] = {
        [](auto enemy) { enemy->template Get<Collider>()->SetEnabled(false); },
        [](auto enemy) { enemy->template Get<Collider>()->Remove(); },
        [](auto enemy) { enemy->SetActive(false); },
        [](auto enemy) { enemy->Parent()->SetActive(false); },
        [](auto enemy) { enemy->Parent()->Destroy(); },
    };
    for (const auto& go : ways) {
        // Each way needs a fresh enemy, since the one before is left without a working collider.
        // The parent is there for the last two ways, which switch off or destroy it.
        const auto enemy = Place("Enemy", "Enemy", {0, 0}, "CircleCollider: ", Object::Create("Wave"));
        TraceOfFrame();
        go(enemy);
        Trace trace = TraceOfFrame();
        // Only the exits matter here, so stay lines are dropped before the comparison.
        std::erase_if(trace, [](const std::string& line) { return line.find("stay") != std::string::npos; });
        EXPECT_THAT(trace, ElementsAre("Zone exit Enemy", "Enemy exit Zone"));
        EXPECT_THAT(TraceOfFrame(), IsEmpty());
    }
}

TEST_F(PhysicsTest, AHookMaySwitchOffItsColliderSearchSpawnAndThrow) {
    const auto zone = PlaceZone();
    Place("A", "Enemy", {1, 0});
    Place("B", "Enemy", {-1, 0});
    // The hook runs inside the physics step, while contacts are still being told, so everything it
    // changes must not upset that work.
    zone->Get<Feeler>()->whenEntered = [&](Ref<Collider> other) {
        zone->Get<Collider>()->SetEnabled(false);
        other->GetObject()->Destroy();
        Place("C", "Enemy", {0, 0});
        // A is still found because its destruction takes effect later, and C because a new
        // collider can be found at once. The zone has just been switched off.
        EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 3, LayerMask::All())), ElementsAre("A", "B", "C"));
        throw std::runtime_error("broken hook");
    };
    // Both sides get an exit for the enter they heard, although A was destroyed in between. B
    // hears nothing, since the zone was off before its turn came.
    EXPECT_THAT(TraceOfFrame(), ElementsAre("Zone enter A", "A enter Zone", "Zone exit A", "A exit Zone"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken hook"));

    zone->Get<Feeler>()->whenEntered = nullptr;
    zone->Get<Collider>()->SetEnabled(true);
    // The side whose collider was switched on first is told first. Being switched on again puts
    // the zone behind B and C, so they now lead.
    EXPECT_THAT(TraceOfFrame(), ElementsAre("B enter Zone", "Zone enter B", "C enter Zone", "Zone enter C"));

    // Unloading the scene ends the contacts without telling exits.
    World::Current().UnloadScene();
    EXPECT_THAT(TraceOfFrame(), IsEmpty());
}

TEST_F(PhysicsTest, ASensorFeelsOthersAtOnceButNeverItsOwnUnit) {
    const auto fighter = Place("Fighter", "Character", {0, 0});
    const auto sensor =
        Place("Sensor", "EnemySensor", {0, 0}, "CircleCollider: {isTrigger: true, offset: [0, 0.5]}", fighter)
            ->Get<Collider>();
    const LayerMask fighters = LayerMask::Of({"Character"});
    // The sensor is a child of the fighter, so the two do not touch although their circles overlap
    // and the table pairs their layers.
    EXPECT_THAT(TraceOfFrame(), IsEmpty());
    EXPECT_FALSE(sensor->IsTouchingLayers(fighters));

    Place("Ghost", "Character", {0, 1.2f}, "CircleCollider: {isTrigger: true}");
    Place("Enemy", "Enemy", {0, 1.2f});
    // No step has run since the ghost was placed, so this answer comes from the present positions:
    // the centres are 0.7 apart and the radii add up to 1.
    EXPECT_TRUE(sensor->IsTouchingLayers(fighters));
    EXPECT_FALSE(sensor->IsTouchingLayers(LayerMask::Of({"Enemy"})));
    // Unlike IsTouchingLayers, this search ignores the layer table. It finds the enemy, but leaves
    // out the ghost, which is a trigger, and the sensor's own fighter.
    EXPECT_THAT(Names(sensor->Overlaps(LayerMask::All())), ElementsAre("Enemy"));

    // The offset turns with the parent: the circle's centre goes to y = -0.5, which is 1.7 from
    // the ghost.
    fighter->SetRotation(180);
    EXPECT_FALSE(sensor->IsTouchingLayers(fighters));
}

TEST_F(PhysicsTest, SearchesAgreeWithAPlainScanWhileThingsMoveWithinOneFrame) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(7);
    const auto between = [&](float least, float most) { return std::uniform_real_distribution(least, most)(random); };
    // Braces evaluate x before y, so the sequence of draws does not depend on the compiler.
    const auto anywhere = [&] { return Vec2{between(-50, 50), between(-50, 50)}; };

    const auto field = Object::Create("Field");
    for (int i = 0; i < 400; ++i) {
        const auto object = Object::Create(std::to_string(i), field);
        object->SetPosition(anywhere());
        object->Add<CircleCollider>()->radius = between(0.1f, 1.5f);
    }
    for (int round = 0; round < 300; ++round) {
        field->Child(round)->SetPosition(anywhere());
        if (round % 20 == 0) {
            // Moving the parent moves all 400 circles at once, so a search that only noticed
            // changes to an object's own position would fail here.
            field->SetPosition(anywhere() * 0.1f);
        }
        const Vec2 center = anywhere();
        // Each tenth round may use a radius large enough to take in most of the field, the others
        // stay local.
        const float radius = between(0, round % 10 == 0 ? 90 : 12);
        Trace expected;
        // Children are walked in the order they were created, so the comparison also checks the
        // order of the search results.
        for (const auto& object : field->Children()) {
            if (glm::distance(object->Position(), center) < radius + object->Get<CircleCollider>()->radius) {
                expected.push_back(object->Name());
            }
        }
        ASSERT_EQ(Names(Physics::OverlapCircle(center, radius, LayerMask::All())), expected);
    }
}

TEST_F(PhysicsTest, BoxesTurnAndScaleAndNeighbouringCellsDoNotOverlap) {
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    const auto plank = Place("Plank", "Enemy", {10, 0}, "BoxCollider: {size: [2, 0.2]}");
    plank->SetRotation(45);
    plank->SetLocalScale({-2, 1});
    // Scaled to 4 long and turned by 45 degrees, the plank ends near (11.4, 1.4). Unscaled it
    // would end near (10.7, 0.7) and be missed.
    EXPECT_THAT(Names(Physics::OverlapCircle({11.3f, 1.3f}, 0.1f, enemies)), ElementsAre("Plank"));
    // This point lies on the other diagonal, where the plank would be if the negative scale had
    // mirrored its turn.
    EXPECT_THAT(Physics::OverlapCircle({11, -1}, 0.5f, enemies), IsEmpty());

    Place("Above", "Enemy", {0, 2});
    Place("Beside", "Enemy", {1, 0});
    Place("Diagonal", "Enemy", {-2, 2});
    Place("Fighter", "Character", {0, 1});
    // Beside spans x from 0.5 to 1.5 and so only shares an edge with the box, which does not count
    // as an overlap.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0}, {1, 6}, 0, enemies)), ElementsAre("Above"));
    // A positive angle turns counterclockwise, so the upper end swings to the left, towards (-2,
    // 2).
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0}, {0.2f, 6}, 45, enemies)), ElementsAre("Diagonal"));
}

TEST_F(PhysicsTest, RaysHitSolidCollidersNearestFirst) {
    Place("Far", "Enemy", {0, 5}, "BoxCollider: ");
    Place("Near", "Enemy", {0, 2});
    Place("Aside", "Enemy", {1, 3});
    Place("Ghost", "Enemy", {0, 1}, "CircleCollider: {isTrigger: true}");
    const auto cast = [](Vec2 origin, Vec2 direction, float length) {
        Trace hits;
        for (const auto& hit : Physics::RaycastAll(origin, direction, length, LayerMask::All())) {
            hits.push_back(fmt::format("{} {:.1f}", hit.collider->GetObject()->Name(), hit.distance));
        }
        return hits;
    };
    // Distances are in units whatever the direction's length: the circle at 2 with radius 0.5 is
    // met at 1.5, not at a third of that. Ghost is skipped as a trigger.
    EXPECT_THAT(cast({0, 0}, {0, 3}, 10), ElementsAre("Near 1.5", "Far 4.5"));
    EXPECT_THAT(cast({0, 0}, {0, 3}, 4), ElementsAre("Near 1.5"));
    // A ray without a direction still reports the collider its origin lies in, at distance 0.
    EXPECT_THAT(cast({0, 2}, {0, 0}, 10), ElementsAre("Near 0.0"));
    EXPECT_THAT(cast({0, 9}, {0, -1}, 20), ElementsAre(testing::StartsWith("Far"), testing::StartsWith("Near")));
    EXPECT_THAT(cast({0, 0}, {0, -1}, 20), ElementsAre());
}

TEST_F(PhysicsTest, DegenerateShapesAreHarmless) {
    constexpr float Endless = std::numeric_limits<float>::infinity();
    PlaceZone();
    Place("Point", "Enemy", {0, 0}, "BoxCollider: {size: 0}");
    Place("Inverted", "Enemy", {0, 0}, "CircleCollider: {radius: -1}");
    Place("Shrunk", "Enemy", {0, 0}, "BoxCollider: ")->SetLocalScale({0, 0});
    Place("Lost", "Enemy", {0, 0})->SetPosition(Vec2(std::nanf("")));
    Step();
    for (const float radius : {0.1f, Endless}) {
        // Shapes without any extent can still be found as points, while the object at a NaN
        // position is left out even of an endless search.
        EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, radius, LayerMask::Of({"Enemy"}))),
                    ElementsAre("Point", "Inverted", "Shrunk"));
    }
    // A negative radius counts as its absolute value: the point at 0.8 is within 1 of the origin,
    // while the two boxes have shrunk to the origin itself.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0.8f}, {0, 0}, 0, LayerMask::All())), ElementsAre("Inverted"));
    EXPECT_THAT(Physics::RaycastAll({0, 5}, {0, -1}, 0, LayerMask::All()), IsEmpty());
}

} // namespace
} // namespace Tarnwick::Brennova
