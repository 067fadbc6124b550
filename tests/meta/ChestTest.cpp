/*
 * Plays the opening of a chest in the sandbox scene, from the claim to the reward streams that fly
 * once the screen has closed. A claim goes through the manager, which pays and then shows the
 * screen; taps and played seconds carry it through the cards and the grid to its closing. The
 * manager runs one claim at a time, so a test closes the screen before it claims successfully
 * again.
 */
#include "core/ProgressTest.h"
#include "core/sound/SoundManager.h"
#include "meta/chests/ChestOpeningManager.h"
#include "meta/chests/ChestOpeningView.h"
#include "meta/streams/RewardStreamController.h"
#include "playtest/Sight.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Main::UI {
namespace {

using Meta::Data::ChestDefinitionSO;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The mixed chest holds one reward of each of three kinds. The tests expect its cards as Gold,
// character and commander, not in the order written here.
constexpr char TestChests[] = R"(
mixed:
  class: ChestDefinitionSO
  _chestId: Mixed
  _commanderShardData: {BOREA: 3}
  _characterShardData: {ACHILLES: 6}
  _softCurrencyData: {Gold: 250}
empty: {class: ChestDefinitionSO}
unpayable: {class: ChestDefinitionSO, _characterShardData: {ACHILLES: 6}, _softCurrencyData: {Gems: 1}}
crowded:
  class: ChestDefinitionSO
  _characterShardData: {ACHILLES: 1, LEONID: 2, ODYSSEUS: 3, WEREBEAR: 4, WERECHEETAH: 5, GREEK ORACLE: 6, SLAVIC CLERIC: 7}
)";

class ChestTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        WriteContent("data/test.yaml", TestChests);
        // The scene is opened last because WriteContent can restart the run, which would take an
        // open scene with it.
        OpenScene("ChestSandbox");
    }

    static const ChestDefinitionSO* Chest(const std::string& name) {
        return &LoadAsset<ChestDefinitionSO>("test/" + name);
    }
    static void Claim(const std::string& name) {
        ChestOpeningManager::Instance()->ClaimChest(Chest(name), {}, {}, true);
    }
    static Ref<ChestOpeningView> Screen() { return FindInScene<ChestOpeningView>(); }
    static std::string Counter() { return Sight::Find("Counter/Badge/Text")->Get<Label>()->text; }
    static Ref<Object> Icons() { return FindInScene<ItemStreamTweener>()->Container; }

    /// The texts of each card that is on the screen, joined by '|'.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const Ref<Object>& card : Screen()->ItemContainer()->Children()) {
            // Cards that wait to the right of x = 1080 may be active too, so the left edge
            // decides; a card partly in already counts.
            if (card->IsActiveSelf() && card->WorldRect().min.x < 1080) {
                std::string& texts = cards.emplace_back();
                for (const Ref<Label>& label : card->GetAllBelow<Label>()) {
                    texts += (texts.empty() ? "" : "|") + label->text;
                }
            }
        }
        return cards;
    }

    void TapAndPlay(std::string_view control, float seconds = 0.7f) {
        Tap(control);
        Play(seconds);
    }
    void SkipAndClose() {
        TapAndPlay("SkipButton");
        Tap("Background");
        // ASSERT_TRUE leaves this helper alone, so the calling test runs on after a failure here.
        ASSERT_TRUE(PlayUntil([] { return !Screen(); }, 0.9f));
    }
};

TEST_F(ChestTest, OpensCardByCardAndIgnoresTapsWhileACardComesIn) {
    Claim("mixed");
    Play(1.7f);
    // The first card is still coming in at 1.7 seconds, so this tap is ignored and Gold stays up,
    // with two of three cards to go.
    TapAndPlay("Background");
    EXPECT_THAT(Cards(), ElementsAre("250|Altın"));
    EXPECT_EQ(Counter(), "2");

    TapAndPlay("Background");
    EXPECT_THAT(Cards(), ElementsAre(testing::StartsWith("6|Se. 1|6/")));
    TapAndPlay("Background");
    EXPECT_THAT(Cards(), ElementsAre("3|Se. 1|3/5|Borea"));
    EXPECT_FALSE(Sight::Find("Face/Upgrade") && Sight::Find("Face/Upgrade")->Position().x < 1080);
    EXPECT_EQ(Counter(), "0");

    TapAndPlay("Background", 1.4f);
    EXPECT_THAT(Cards(), ElementsAre("Altın|250", "Se. 1|6", "Se. 1|3"));
    EXPECT_FALSE(Sight::Find("SkipButton"));
    TapAndPlay("Background", 0.9f);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(Balance("Gold"), 250);
}

TEST_F(ChestTest, EitherSkipLeadsToTheWholeGridAndTheScreenCanBeUsedAgain) {
    // Grows to 250, 500, 750 and 1000 over the rounds, so one that pays twice or not at all fails.
    float paid = 0;
    for (const float secondsBeforeSkip : {0.1f, 1.8f, 2.17f, 3.0f}) {
        SCOPED_TRACE(secondsBeforeSkip);
        Claim("mixed");
        Play(secondsBeforeSkip);
        TapAndPlay("SkipButton", 3);
        EXPECT_THAT(Cards(), ElementsAre("Altın|250", "Se. 1|6", "Se. 1|3"));
        EXPECT_EQ(Sight::Find("ChestOpeningView/Ribbon")->Get<Image>()->color.a, 1);
        EXPECT_EQ(Screen()->GetObject()->GetAllBelow<SkeletonGraphic>().size(), 1);
        TapAndPlay("Background", 4);
        ASSERT_FALSE(Screen());
        EXPECT_EQ(Balance("Gold"), paid += 250);
    }
}

TEST_F(ChestTest, AnEarlySkipSilencesTheLid) {
    std::vector<std::string> sounds;
    Audio::Started().Subscribe(Owner::CurrentScene(),
                               [&](SoundEvent event, SoundInstance) { sounds.push_back(event.Name()); });
    Claim("mixed");
    SkipAndClose();
    // The list is emptied here so that the second claim is heard alone. That one plays for a
    // second without a skip and gives chest_open, the sound that must be missing from the skipped
    // opening.
    EXPECT_THAT(std::exchange(sounds, {}), ElementsAre(HasSubstr("next_reward"), HasSubstr("button_click")));
    Claim("mixed");
    Play(1);
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("chest_open")));
}

TEST_F(ChestTest, PaysBeforeItStartsAndCallsBackInOrder) {
    const Ref<ChestOpeningManager> chests = ChestOpeningManager::Instance();
    std::vector<std::string> calls;
    chests->RewardsProcessed.Subscribe(chests, [&] { calls.push_back(fmt::format("paid {}", Balance("Gold"))); });
    chests->AnimationEnded.Subscribe(chests, [&] { calls.push_back("ended"); });
    const auto onStart = [&] { calls.push_back("start"); };
    const auto onEnd = [&] {
        calls.push_back(Screen() ? "end too early" : "end");
        // A claim from inside the end callback is refused, because the first still counts as
        // running until after it. This gives the second of the two expected errors.
        Claim("mixed");
    };
    chests->ClaimChest(Chest("mixed"), onStart, onEnd, false);
    // This handler joins after the claim has begun, and the expected calls lack it: a running
    // claim does not call handlers that come so late.
    chests->AnimationEnded.Subscribe(chests, [&] { calls.push_back("too late"); });
    chests->ClaimChest(Chest("mixed"), onStart, onEnd, false);
    SkipAndClose();
    Step(3);

    EXPECT_THAT(calls, ElementsAre("paid 250", "start", "end", "ended"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Reward claim is already running.", "Reward claim is already running."));
    EXPECT_EQ(Icons()->ChildCount(), 0);
}

TEST_F(ChestTest, AChestThatCannotBePaidPaysNothingAndBlocksNoOther) {
    ChestOpeningManager::Instance()->ClaimChest(nullptr, {}, {}, true);
    Claim("unpayable");
    EXPECT_THAT(TakeErrors(), ElementsAre("Chest passed is null.", HasSubstr("could not be paid")));
    // Payment is all or nothing: the ACHILLES shards could be paid but the Gems could not, so the
    // balance stays at 0.
    EXPECT_EQ(Balance("ACHILLES"), 0);
    EXPECT_FALSE(Screen());
    Claim("mixed");
    EXPECT_TRUE(Screen());
}

TEST_F(ChestTest, ACallbackThatThrowsStrandsNeitherTheScreenNorTheService) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    // The same function serves as start and end callback, so two errors are expected. The opening
    // goes on after each, and the next claim is accepted.
    ChestOpeningManager::Instance()->ClaimChest(Chest("mixed"), fail, fail, false);
    SkipAndClose();
    Claim("mixed");
    EXPECT_TRUE(Screen());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(ChestTest, CardsThatOverflowTheGridGiveWayToTheIndicator) {
    Claim("crowded");
    TapAndPlay("SkipButton");
    EXPECT_THAT(TakeErrors(), ElementsAre("count: 6"));
    // Seven kinds of shard are claimed, yet five cards are counted, with MoreCard in place for the
    // rest.
    EXPECT_EQ(Cards().size(), 5);
    EXPECT_TRUE(Sight::Find("MoreCard"));
    TapAndPlay("Background", 3);
    Claim("mixed");
    EXPECT_FALSE(Sight::Find("MoreCard"));
}

TEST_F(ChestTest, ACardPromisesNoUpgradeAtTheTopLevel) {
    auto& fighters = LoadAsset<Character::Repo::CharacterRepo>("units/characters");
    fighters.GetCharacterStatus("ACHILLES").Level = 10;
    // With 999 shards, a shortage cannot be what keeps the upgrade mark away; the level is.
    WalletRepo().Entity().Amass("ACHILLES", 999);
    Claim("mixed");
    Play(2.4f);
    TapAndPlay("Background");
    EXPECT_THAT(Cards(), ElementsAre(HasSubstr("En üst seviye")));
    EXPECT_FALSE(Sight::Find("Face/Upgrade"));
}

TEST_F(ChestTest, StreamsPlayInTurnUnderTheOverlayAndAnEmptyChestLeavesNone) {
    Claim("mixed");
    SkipAndClose();
    std::vector<Sprite> kinds;
    EXPECT_TRUE(PlayUntil(
        [&] {
            for (const Ref<Image>& icon : Icons()->GetAllBelow<Image>()) {
                // A new sprite marks the start of a new stream. From the second kind on, at most
                // eight icons may be out at that moment, or the stream before it is taken to be
                // still flying. The overlay has to be up when this loop begins, or it would end at
                // once with fewer than three kinds.
                if (std::ranges::find(kinds, icon->sprite) == kinds.end()) {
                    kinds.push_back(icon->sprite);
                    EXPECT_FALSE(kinds.size() > 1 && Icons()->ChildCount() > 8) << "two streams at once";
                }
            }
            return !Sight::Find("Streams/Overlay");
        },
        4));
    EXPECT_EQ(kinds.size(), 3);
    EXPECT_EQ(Icons()->ChildCount(), 0);

    Claim("empty");
    Play(2);
    SkipAndClose();
    EXPECT_FALSE(Sight::Find("Streams/Overlay"));
}

TEST_F(ChestTest, StreamsCanAlsoFlyAllAtOnceOrInAStraightLine) {
    const auto streams = FindInScene<RewardStreamController>();
    int icons = 0;
    for (const auto& [kind, data] : streams->StreamDataMap()) {
        // Experience is left out because the mixed chest grants none. The sum is compared before
        // any time is played, so every stream must put out its icons within the call.
        icons += kind == RewardItemType::Experience ? 0 : data.Count();
    }
    streams->StreamRewardsAtOnce(*Chest("mixed"));
    EXPECT_EQ(Icons()->ChildCount(), icons);
    EXPECT_TRUE(Sight::Find("Streams/Overlay"));
    ASSERT_TRUE(PlayUntil([] { return !Sight::Find("Streams/Overlay"); }, 2));

    const auto& coin = streams->StreamDataMap().At(RewardItemType::Gold).Template();
    // Both ends lie on the diagonal, so a straight flight keeps x equal to y. After 0.5 seconds
    // the first icon is under way while the second still waits at 100, and by 1.8 seconds both are
    // gone.
    FindInScene<ItemStreamTweener>()->CreateSequence(coin, 2, Vec2(100), Vec2(900), 1, 0.6f);
    Play(0.5f);
    const Vec2 first = Icons()->Child(0)->Position();
    EXPECT_GT(first.x, 100);
    EXPECT_NEAR(first.x, first.y, 0.01f);
    EXPECT_NEAR(Icons()->Child(1)->Position().x, 100, 0.01f);
    Play(1.3f);
    EXPECT_EQ(Icons()->ChildCount(), 0);
}

TEST_F(ChestTest, ABattlesGoldStreamsOnceAndWithoutTheOverlay) {
    // The flag is set once before two openings of the scene. Icons at the first and none at the
    // second show that the first uses it up.
    WalletRepo().CombatRewardFlag = true;
    OpenScene("ChestSandbox");
    Step();
    EXPECT_GT(Icons()->ChildCount(), 0);
    EXPECT_FALSE(Sight::Find("Streams/Overlay"));
    OpenScene("ChestSandbox");
    Step();
    EXPECT_EQ(Icons()->ChildCount(), 0);
}

TEST_F(ChestTest, TheSandboxClaimsItsChestOnSpace) {
    Press(Key::Space);
    SkipAndClose();
    EXPECT_THAT(log, Contains("done."));
    EXPECT_GT(Balance("Gold"), 0);
}

} // namespace
} // namespace Tarnwick::Brennova::Main::UI
