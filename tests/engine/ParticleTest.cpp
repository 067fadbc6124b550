/*
 * Runs particle systems spawned from YAML for a set time, then checks how many particles live,
 * where they are drawn and when a system counts as finished. One shared helper spawns a system on
 * a fresh object, the other averages the vertices of a newly built frame. Play counts real
 * seconds, so game speed and pauses change what the systems see of it.
 */
#include "engine/graphics/Frame.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

class ParticleTest : public GameTest {
protected:
    static Ref<ParticleSystem> SpawnSystem(const std::string& fields) {
        return Spawn("components: {ParticleSystem: {sprites: [fx/glow], " + fields + "}}")->Get<ParticleSystem>();
    }

    /// The middle of all that is drawn, in pixels from the screen's top left.
    static Vec2 PaintedCenter() {
        Frame frame;
        frame.Build();
        Vec2 sum(0);
        for (const Frame::Vertex& vertex : frame.Vertices()) {
            sum += vertex.position;
        }
        return sum / static_cast<float>(frame.Vertices().size());
    }
};

TEST_F(ParticleTest, EmitsWhatItsFieldsAskForAtAnyGameSpeed) {
    // A lifetime of 9 outlasts the run, so the counts are what was emitted in 2 game seconds. The
    // fifth case gives 21 * 0.5 = 10.5, so 10. The last starts a cycle at 0, 0.045 and so on up to
    // 1.98, which makes 45 cycles of 2.
    const std::vector<std::pair<std::string, int>> cases = {
        {"count: 5", 5},
        {"count: 5, startDelay: 3", 0},
        {"count: 5, playOnEnable: false", 0},
        {"count: 1, bursts: {0.5: 2, 0.9: 4}", 7},
        {"rate: 21, duration: 0.5, startDelay: 0.25", 10},
        {"count: 2, duration: 0.045, looping: true", 90},
    };
    for (const float speed : {1.0f, 6.0f}) {
        Time::SetSpeed(speed);
        for (const auto& [fields, expected] : cases) {
            const auto system = SpawnSystem("lifetime: 9, " + fields);
            Play(2 / speed);
            EXPECT_EQ(system->ParticleCount(), expected) << fields;
        }
    }
}

TEST_F(ParticleTest, OnlyRealTimeSystemsPlayInAPauseAndSpentOnesDieOut) {
    const auto paused = SpawnSystem("rate: 30, looping: true");
    const auto real = SpawnSystem("rate: 30, duration: 2, realTime: true");
    Time::SetSpeed(0);
    Play(2);
    EXPECT_EQ(paused->ParticleCount(), 0);
    EXPECT_TRUE(real->IsAlive());
    Play(1.1f);
    EXPECT_FALSE(real->IsAlive());
    EXPECT_TRUE(paused->IsAlive());
}

TEST_F(ParticleTest, ARocketBurstsWhereItDiesAndIsGoneAfterItsLastSpark) {
    const auto rocket = Spawn(R"(
position: [1, 0]
components: {ParticleSystem: {sprites: [fx/glow], count: 1, spread: 0, speed: 500, destroyWhenDone: true}}
children: [components: {ParticleSystem: {source: ParentDeath, sprites: [fx/glow], count: 20, worldSpace: true}}])");
    Play(1.5f);
    rocket->SetPosition({-3, 0});
    EXPECT_EQ(rocket->Child(0)->Get<ParticleSystem>()->ParticleCount(), 20);
    // One unit is 126 pixels, so the rocket rises 500 pixels from x = 666. Sparks that followed
    // their parent to -3 would centre on x = 162 instead.
    EXPECT_LT(glm::distance(PaintedCenter(), {540 + 126, 960 - 500}), 10);
    Play(0.6f);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Random::Value(), RandomSource(options.seed).Value()) << "particles drew from the game's source";
}

} // namespace
} // namespace Tarnwick::Brennova
