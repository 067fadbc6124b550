/*
 * Runs the mana controller without a battle, on a mana store of the test's own. StartClocks starts
 * the regeneration and the mastery countdown, and Refill stops both, fills up to the soft cap and
 * adds the bonus for the seconds left.
 */
#include "battle/mana/ManaController.h"
#include "core/runtime/TimeScale.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

class ManaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        controller.emplace(mana).SoftCap(10);
    }

    void StartClocks(float masteryTime) {
        controller->Mastery(masteryTime).AddEvents();
        controller->StartManaRegen();
        controller->StartMastery();
    }

    // The reset comes before the bonus, which would otherwise be overwritten.
    float Refill() {
        controller->StopManaRegen();
        controller->StopMastery();
        controller->ResetMana();
        controller->ApplyMastery();
        controller->RemoveEvents();
        return mana.CurrentMana();
    }

    // Declared before the controller, which works on this very object, so that it is destroyed
    // after it.
    Player::Mana mana{20, 1, 1};
    std::optional<Stage::ManaController> controller;
};

TEST_F(ManaTest, TheSoftCapRisesToTheMaximumAndLeavesTheManaAlone) {
    controller->ManaIncrease(4);
    // Steps of 4 from 10, where the third would reach 22 and is held at 20.
    for (const float expected : {14, 18, 20, 20}) {
        controller->IncreaseSoftCap();
        EXPECT_EQ(controller->DefaultSoftCap(), expected);
    }
    EXPECT_EQ(mana.CurrentMana(), 10);
}

TEST_F(ManaTest, RegenerationStopsAtTheSoftCapAndTakesNothingAway) {
    std::vector<float> ticks;
    mana.ResetMana(7.5f);
    mana.ValueChanged.Subscribe(Owner::WholeRun(), [&](float value) { ticks.push_back(value); });
    StartClocks(0);
    Play(4.5f);
    // The third tick would give 10.5 and is cut to 10. The fourth changes nothing but still
    // reports a value.
    EXPECT_THAT(ticks, testing::ElementsAre(8.5f, 9.5f, 10, 10));

    mana.ResetMana(12);
    Play(2);
    EXPECT_EQ(mana.CurrentMana(), 12);
}

TEST_F(ManaTest, HalfOfTheSecondsLeftArePaidUpToOneSoftCap) {
    // After 14 full seconds 30 leaves 16, and half of that on top of 10 is 18. 54 leaves 40, whose
    // half is limited to 10, and 5 has run out.
    for (const auto& [masteryTime, refill] : {std::pair{30, 18}, {54, 20}, {5, 10}}) {
        StartClocks(masteryTime);
        Play(14.5f);
        EXPECT_EQ(Refill(), refill) << masteryTime;
    }
}

TEST_F(ManaTest, BothClocksFollowTheGameSpeed) {
    mana.ResetMana(0);
    TimeScale::SetScale(0);
    StartClocks(12);
    Play(5);
    EXPECT_EQ(mana.CurrentMana(), 0);

    TimeScale::SetScale(2);
    // 2.25 seconds at double speed are 4.5 game seconds, so four ticks, safely between two of
    // them.
    Play(2.25f);
    TimeScale::SetScale(0);
    Play(5);
    EXPECT_EQ(mana.CurrentMana(), 4);
    EXPECT_EQ(Refill(), 10 + (12 - 4) / 2);

    mana.ResetMana(0);
    TimeScale::SetScale(1);
    Play(3);
    EXPECT_EQ(mana.CurrentMana(), 0) << "it regenerates only during combat";
}

} // namespace
} // namespace Tarnwick::Brennova
