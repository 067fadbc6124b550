/*
 * Leaves a battle at thirteen different moments and checks that the next one starts exactly like a
 * fresh one. Each case first measures an untouched start, then brings a second battle to its
 * moment, then opens a third over it and measures again. The numbers must be equal, no late event
 * may arrive, and a bot must still be able to clear the wave. Touches are deliberately left held
 * when a drag is the moment in question.
 */
#include "battle/boosts/pick/RogueLikeView.h"
#include "battle/coins/CoinController.h"
#include "battle/hand/PuzzleBlockControllerUI.h"
#include "battle/spells/SpellItemUIController.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "support/BattleTest.h"
#include "support/SentEvents.h"

namespace Tarnwick::Brennova {
namespace {

using namespace Stage::State;

/// The moments at which a battle is left, in the order in which it passes them.
enum class Moment {
    // The values are used as indexes into EnumNames for the test names, so they have to count up
    // from 0 without gaps.
    Entry,
    Banner,
    Prepare,
    BlockDrag,
    Combat,
    SpellDrag,
    Aftermath,
    CoinsInTheAir,
    Pick,
    Pause,
    Fall,
    Loss,
    Win
};

class LeavingBattleTest : public BattleTest, public testing::WithParamInterface<Moment> {
protected:
    // Ends with the finger still down, so the battle is left in the middle of the drag. The test
    // itself lifts it after the new battle has been measured.
    template <class Item> void DragToTheBoard() {
        Play(1);
        TouchDown(Sight::CenterOf(FindInScene<Item>()->GetObject()));
        TouchMove(Screen::Size() / 2.0f, 0.2f);
    }

    // Each moment lies on the way to the later ones, so the function walks the phases and returns
    // when it has come far enough.
    void Reach(Moment moment) {
        OpenScene("Level1");
        if (moment == Moment::Entry) {
            return;
        }
        PlayUntilIn<PrePrepareState>();
        if (moment == Moment::Banner) {
            return;
        }
        PlayUntilIn<PrepareState>();
        if (moment == Moment::Prepare) {
            return;
        }
        if (moment == Moment::BlockDrag) {
            return DragToTheBoard<PuzzleBlockControllerUI>();
        }
        ASSERT_TRUE(Bot(*this).PlayUntil(&IsIn<CombatState>, 30));
        if (moment == Moment::SpellDrag) {
            // Fills the mana so that the spell can be picked up at all.
            Battle()->GetMana().ResetMana(10);
            DragToTheBoard<SpellItemUIController>();
            // Holding a spell slows the game down. That speed must not carry over into the next
            // battle.
            ASSERT_LT(Time::Speed(), 1);
        } else if (moment == Moment::Pause) {
            TapWhenReady("PauseButton");
        } else if (moment == Moment::Fall || moment == Moment::Loss) {
            Wall().UpdateHealth(-Wall().MaxHealth());
            // Both moments begin with the same blow to the wall and differ only in how long the
            // game plays on: 1 for the fall, 2.1 for the loss.
            Play(moment == Moment::Fall ? 1 : 2.1f);
        } else {
            ReachAfterFirstBlood(moment);
        }
    }

    // Waits until some enemy has lost health, so that fighting is really under way. For Aftermath
    // it returns right after the killing, before the game has played on.
    void ReachAfterFirstBlood(Moment moment) {
        Await(
            [] {
                return std::ranges::any_of(Enemies(), [](auto enemy) { return enemy->HP() < enemy->GetStat().MaxHP; });
            },
            20);
        if (moment == Moment::Combat) {
            return;
        }
        std::ranges::for_each(Enemies(), Slay);
        if (moment == Moment::CoinsInTheAir) {
            PlayUntilIn<WaveClearState>();
            Play(0.3f);
            ASSERT_TRUE(FindInScene<CoinController>());
        } else if (moment == Moment::Pick) {
            Await([] { return static_cast<bool>(FindInScene<RogueLikeView>()); });
        } else if (moment == Moment::Win) {
            // The test sets up two waves, so winning the second one wins the battle.
            GoToNextWave();
            WinWave();
            Play(0.5f);
        }
    }

    /// All that a player, or a leak, could tell one battle's start from another's by.
    std::vector<float> StartAndMeasure() {
        OpenBattle();
        Play(2);
        // Hidden combat agents and all root objects are counted too, so something left behind
        // shows even when it cannot be seen.
        return {Time::Speed(),
                Battle()->GetMana().CurrentMana(),
                Wall().CurrentHealth(),
                static_cast<float>(Running().RemainingCombatCount()),
                static_cast<float>(FindAllInScene<ICombatAgent>(Hidden::Include).size()),
                static_cast<float>(World::Current().Roots().size())};
    }
};

TEST_P(LeavingBattleTest, NothingOfItReachesTheNextBattle) {
    UseWaves({"{Enemies: . g1 g1 a1 g1 g1 .}", "{Enemies: . . . g1 . . .}"});
    // Taken before anything has been left, as the measure for the comparison. The values are
    // compared exactly, so both starts must play for the same time.
    const std::vector<float> fresh = StartAndMeasure();

    Reach(GetParam());
    // Events from the first two battles are already in the list, so only those after this point
    // are judged.
    const auto sentBefore = std::ssize(SentEvents());
    EXPECT_EQ(StartAndMeasure(), fresh);
    TouchUp();

    EXPECT_TRUE(IsIn<PrepareState>());
    // The first wave has four g1 and one a1, which makes five, and no agent of the old battle may
    // stand among them.
    EXPECT_EQ(FindAllInScene<ICombatAgent>().size(), 5u);
    const std::vector<std::string> sent = SentEventNames();
    EXPECT_THAT(std::vector(sent.begin() + sentBefore, sent.end()), testing::ElementsAre("level_start"));
    EXPECT_TRUE(Bot(*this).PlayUntil(&IsIn<WaveClearState>, 60));
}

INSTANTIATE_TEST_SUITE_P(At, LeavingBattleTest,
                         testing::Values(Moment::Entry, Moment::Banner, Moment::Prepare, Moment::BlockDrag,
                                         Moment::Combat, Moment::SpellDrag, Moment::Aftermath, Moment::CoinsInTheAir,
                                         Moment::Pick, Moment::Pause, Moment::Fall, Moment::Loss, Moment::Win),
                         [](const auto& info) {
                             // Names each case after its moment, so a failure reads as /Pause and
                             // not as a bare number.
                             return std::string(EnumNames<Moment>()[static_cast<int>(info.param)]);
                         });

} // namespace
} // namespace Tarnwick::Brennova
