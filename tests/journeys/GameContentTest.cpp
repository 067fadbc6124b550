/*
 * Checks the game's real content against what the code expects of it: levels, chests, prices,
 * sounds, animations and label texts. Much of it is collected through the repositories of levels,
 * players, commanders and fighters and then compared across files, for instance what all chests
 * hold with what all upgrades cost. Sound keys are gathered by searching the source and content
 * folders as text. Animations and clips are looked up by the names that the components hold or
 * play, and texts are measured in opened scenes.
 */
#include <fstream>
#include <regex>
#include <set>

#include "battle/coins/CoinController.h"
#include "battle/hand/PuzzleBlockView.h"
#include "battle/hud/RefreshCardView.h"
#include "battle/spells/SpellDefinitionSO.h"
#include "battle/spells/SpellDescView.h"
#include "battle/spells/SpellItemWSController.h"
#include "battle/waves/LevelConfigSO.h"
#include "core/sound/SoundAssetSO.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Layout.h"
#include "meta/chests/ChestOpeningView.h"
#include "support/MenuTest.h"
#include "units/repo/EnemyRepo.h"

namespace Tarnwick::Brennova {
namespace {

namespace fs = std::filesystem;
using Meta::Data::ChestDefinitionSO;
using testing::IsEmpty;

/// What the rules take for granted about the game's own content, and no single file can check as it loads.
class GameContentTest : public MenuTest {
protected:
    // A chest is listed once for each time it is given, not once for each definition, because the
    // amounts are added up later. A missing one stays in the list as null for the test to report.
    static std::vector<const ChestDefinitionSO*> AllChests() {
        std::vector<const ChestDefinitionSO*> chests;
        for (const auto* level : Levels().GetAllLevelInfo()) {
            for (const auto& milestone : level->Rewards) {
                chests.push_back(milestone.Chest);
            }
        }
        // Starts at 2, since a player begins on level 1 and gets nothing for reaching it.
        for (int level = 2; level <= Players().TopLevel(); ++level) {
            chests.push_back(Players().GetLevelUpReward(level));
        }
        return chests;
    }

    // A spell that several commander levels share is listed several times, which does no harm to a
    // maximum or to a check of its text.
    static std::vector<const SpellDefinitionSO*> AllSpells() {
        std::vector<const SpellDefinitionSO*> spells;
        for (const auto* commander : Commanders().GetAllCommanderDefinitions()) {
            for (const auto& row : commander->LevelData()) {
                for (const auto& spell : row.Spells()) {
                    spells.push_back(spell.Get());
                }
            }
        }
        return spells;
    }

    // Looks a field up by its name at run time. The name has to be a registered field of the
    // holder and T its exact type.
    template <class T, class Holder> static T& FieldOf(Holder& holder, std::string_view name) {
        return *Fields::Of(holder).Find(name)->template As<T>();
    }

    // The strings are names of fields, not of animations. The animation's name is the value that
    // the holder keeps in that field, so the check follows the content when it is changed there.
    template <class Holder>
    static void ExpectAnimations(const SkeletonPlayer& puppet, Holder& holder, std::vector<const char*> fields) {
        for (const char* field : fields) {
            EXPECT_TRUE(puppet.HasAnimation(FieldOf<std::string>(holder, field))) << field;
        }
    }

    template <class View> static void ExpectClips(std::vector<const char*> clips) {
        const auto views = FindAllInScene<View>(Hidden::Include);
        // Without this, a scene that holds no such view would pass, as the loop would have nothing
        // to check.
        EXPECT_FALSE(views.empty());
        for (const auto& view : views) {
            for (const char* clip : clips) {
                EXPECT_TRUE(view->GetObject()->template Get<ClipPlayer>()->HasClip(clip)) << clip;
            }
        }
    }

    /// The first group of each match of `word`, on the lines below the folder that hold one of `marks`.
    static std::set<std::string> Harvest(const fs::path& folder, const std::vector<std::string>& marks,
                                         const std::regex& word) {
        std::set<std::string> words;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // For a folder the stream gets an empty path and fails to open, so the line loop is
            // skipped.
            std::ifstream file(entry.is_regular_file() ? entry.path() : fs::path());
            for (std::string line; std::getline(file, line);) {
                // The mark and the word have to be on the same line. A call that is broken before
                // its key would not be found.
                if (std::ranges::any_of(marks, [&](const auto& mark) { return line.find(mark) != line.npos; })) {
                    // The 1 asks the iterator for the first group of each match, so one line can
                    // add several words. The set drops repeats.
                    words.insert(std::sregex_token_iterator(line.begin(), line.end(), word, 1), {});
                }
            }
        }
        return words;
    }
};

TEST_F(GameContentTest, EveryFileLoadsAndEveryLevelEndsWithABossAndAChest) {
    // A wave that names an enemy or an enemy level which does not exist is among the mistakes.
    ASSERT_THAT(Content::Current().CheckAll(), IsEmpty());

    // The highest price of any single spell or block. Each level's starting mana is measured
    // against it below.
    float dearest = 0;
    for (const auto* spell : AllSpells()) {
        dearest = std::max(dearest, spell->ManaCost);
    }
    for (const auto& [id, fighter] : Fighters().CharacterTypeDefinitionMap()) {
        for (const BlockLayout* layout : fighter->BlockLayoutList()) {
            dearest = std::max(dearest, layout->ManaCost);
        }
    }
    for (const auto* level : Levels().GetAllLevelInfo()) {
        SCOPED_TRACE(level->Title);
        const Stage::LevelConfigSO& config = *Levels().GetInfoDefinition(level->ID)->Config.Get();
        // The last combat must bring a boss. Rewards sorted by wave, with the last one at
        // MaxProgress, mean that finishing a level always gives a chest.
        EXPECT_TRUE(config.Combats.back()->SpawnConfig.ContainsBoss());
        EXPECT_TRUE(std::ranges::is_sorted(level->Rewards, {}, &Level::Data::RewardInfo::WaveId));
        EXPECT_EQ(level->Rewards.back().WaveId, level->MaxProgress);
        EXPECT_LE(dearest, config.LevelConfig.DefaultSoftCap) << "a card or a spell cannot be paid at the start";
    }
}

TEST_F(GameContentTest, TheChestsHoldOnlyWhatExistsAndEnoughToBringEverybodyToTheTop) {
    const auto& wallet = WalletRepo().Entity();
    std::map<std::string, float> held;
    for (const ChestDefinitionSO* chest : AllChests()) {
        // Stops the test at a missing chest, which the lines below would otherwise dereference.
        ASSERT_TRUE(chest);
        SCOPED_TRACE(chest->ChestId());
        // The three maps differ in type and in what counts as a known id, so both are left
        // generic. Each id must also be a currency that the wallet can hold.
        const auto take = [&](const auto& amounts, const auto& isKnown) {
            for (const auto& [id, amount] : amounts) {
                EXPECT_TRUE(isKnown(id) && wallet.HasCurrency(id) && amount > 0) << id;
                held[id] += static_cast<float>(amount);
            }
        };
        take(chest->CharacterShardAmountMap(),
             [](const auto& id) { return Fighters().CharacterTypeDefinitionMap().contains(id); });
        take(chest->CommanderShardAmountMap(),
             [](const auto& id) { return Commanders().CommanderIdDefinitionMap().contains(id); });
        take(chest->SoftCurrencyAmountMap(), [](const auto& id) { return id == "Gold" || id == "EXP"; });
    }

    for (const CharacterStatus& status : Fighters().GetCharacterStatuses()) {
        const CharacterUpgrade& prices = Fighters().GetCharacterUpgradeCost(status.Id);
        // A fighter who is locked at the start also costs the price at 0, which unlocks him. A
        // starter begins with nothing to pay.
        float cards = status.IsUnlocked ? 0 : prices.CostAt(0).CardCost;
        // The price at a level pays for the step to the next one. With three levels the loop adds
        // the prices at 1 and 2 and stops, as there is no level 4. A missing price makes at()
        // throw.
        for (int level = 1; Fighters().GetCharacterDefinition(status.Id).GetLevelDefinition(level + 1); ++level) {
            const UpgradeCost& price = prices.UpgradeCosts.at(level);
            EXPECT_TRUE(price.GoldCost > 0 && price.CardCost > 0) << status.Id << ' ' << level;
            cards += price.CardCost;
        }
        // An id that no chest holds is created here with 0, so it fails as soon as the fighter
        // needs any cards.
        EXPECT_GE(held[status.Id], cards) << status.Id;
    }
    for (const auto* commander : Commanders().GetAllCommanderDefinitions()) {
        int shards = commander->UnlockShardCost();
        int level = 1;
        // Climbs one level at a time and leaves the top level in the counter, which the check
        // below compares with the number of rows. A gap would stop the climb early and make the
        // two differ.
        for (; commander->HasLevelAfter(level); ++level) {
            const auto& price = commander->GetLevelData(level).UpgradeCost();
            EXPECT_TRUE(price.GoldCost() > 0 && price.ShardCost() > 0) << commander->Id() << ' ' << level;
            shards += price.ShardCost();
        }
        EXPECT_EQ(level, std::ssize(commander->LevelData())) << commander->Id() << " lacks a row";
        EXPECT_GE(held[commander->Id()], shards) << commander->Id();
    }
}

// A key that the table lacks is silent, so nothing else would notice.
TEST_F(GameContentTest, TheSoundTableHoldsExactlyTheKeysThatArePlayed) {
    // Pieces of code that mark a line on which a sound key is written out. A new way of playing
    // sounds needs its own entry here, or its keys will look unused.
    const std::vector<std::string> soundLines{"TryPlay(",
                                              "PlaySound(",
                                              "SoundItem(",
                                              "MusicItem(",
                                              "soundKey =",
                                              "AttackRangeType::Melee ? \"",
                                              "{SpellType::Buff, \""};
    // Takes quoted words made of a capital followed by letters or hyphens only. Text with a space,
    // a digit or a small first letter is passed over, so keys in code have to keep to this form.
    std::set<std::string> played =
        Harvest(options.contentFolder / "../src", soundLines, std::regex("\"([A-Z][A-Za-z-]+)\""));
    for (const char* folder : {"templates", "scenes"}) {
        // The group for sound or music does not capture, so the first group is the key itself.
        played.merge(Harvest(options.contentFolder / folder, {"Key: "}, std::regex("(?:sound|music)Key: ([\\w-]+)")));
    }

    std::set<std::string> table;
    for (const auto* sound : LoadAsset<SceneSoundAssetSO>("sounds/table").AssetList) {
        table.insert(sound->SoundKey);
    }
    // Both directions count: a key that is played but not in the table, and one in the table that
    // nothing plays.
    EXPECT_THAT(played, testing::ContainerEq(table));
}

TEST_F(GameContentTest, EveryClipAndAnimationThatIsPlayedByNameIsThere) {
    // Looks into the prototype behind the template, so no unit has to be spawned. The skeleton and
    // the controller that names its animations are both found below its root.
    const auto expectRigged = [](const UnitModel& model, std::vector<const char*> fields) {
        const Ref<Object> visual = model.VisualPrefab.Prototype();
        ExpectAnimations(*visual->GetBelow<SkeletonAnimation>(), *visual->GetBelow<SkeletonAnimController>(), fields);
    };
    for (const auto& fighter : Fighters().GetAllCharacterModel()) {
        SCOPED_TRACE(fighter->CharacterType);
        expectRigged(*fighter, {"idleAnim", "attackAnim", "deathAnim"});
    }
    for (const auto& [id, enemy] : LoadAsset<Enemy::Repo::EnemyRepo>("units/enemies").EnemyTypeDefinitionMap()) {
        SCOPED_TRACE(id);
        // Enemies need a moving animation on top of the three that fighters have. The model of
        // level 1 is the one examined.
        expectRigged(*enemy->GetEnemyModelOfLevel(1), {"idleAnim", "attackAnim", "deathAnim", "movingAnim"});
    }
    for (const char* id : {"battle/coin", "battle/coin_pack"}) {
        Object& coin = Content::Current().FindTemplate(id)->Prototype();
        ExpectAnimations(*coin.GetBelow<SkeletonAnimation>(), *coin.Get<CoinController>(),
                         {"dropAnim", "idleAnim", "collectAnim"});
    }

    Relaunch();
    // The view need not be shown for this, hence Hidden::Include. Its skeleton is a template too,
    // so the prototype is asked again.
    auto& chestView = *FindInScene<Main::UI::ChestOpeningView>(Hidden::Include);
    const auto& chest = FieldOf<Template<SkeletonGraphic>>(chestView, "skeletonGraphicTemplate");
    ExpectAnimations(*chest.Prototype()->Get<SkeletonGraphic>(), chestView, {"idleBlendAnimation", "idleAnimation"});

    // The tutorial's clips and the animators' parameters log an error when missing, and its journey plays them all.
    OpenScene("Level1");
    ExpectClips<PuzzleBlockView>({"BlockHintAnim", "BlockHintResetAnim", "BlockPlaced", "NotEnoughMana", "ResetBlock"});
    ExpectClips<Stage::UI::RefreshCardView>({"RefreshButton_Reset", "RefreshButton_NotEnoughMana"});
    const auto ball =
        FieldOf<Ref<SkeletonAnimation>>(*FindInScene<SpellItemWSController>(Hidden::Include), "ballEffect");
    EXPECT_TRUE(ball->HasAnimation("ball_animation_v01") && ball->HasAnimation("ball_animation_v02"));
}

// The tests of the roster, the commanders, level select and the boosts try the texts that those screens fill in.
TEST_F(GameContentTest, EveryTextOfEverySceneFitsItsLabel) {
    // Includes hidden labels, so texts of closed panels are measured too. A failure gives the
    // label's path and its text.
    const auto expectAllToFit = [] {
        for (const Ref<Label>& label : FindAllInScene<Label>(Hidden::Include)) {
            // A label that grows with its text does so only once it is shown.
            const bool willGrow =
                label->GetObject()->Get<ContentFitter>() && !label->GetObject()->IsActiveInHierarchy();
            EXPECT_TRUE(willGrow || !label->IsClipped()) << label->GetObject()->Path() << ": " << label->text;
        }
    };
    std::vector<std::string> scenes{"Bootstrap", "Tutorial", "Menu"};
    for (const auto* level : Levels().GetAllLevelInfo()) {
        // Levels are added after the fixed scenes, so the last scene opened is a level's. The
        // spell check at the end depends on that, as it looks for its view in the scene that is
        // still open.
        scenes.push_back(Levels().GetInfoDefinition(level->ID)->Scene);
    }
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        Step(2);
        expectAllToFit();
    }

    const auto description = FindInScene<SpellDescView>(Hidden::Include);
    for (const auto* spell : AllSpells()) {
        // One view is filled with each spell in turn, and all labels of the scene are measured
        // again after each.
        description->UpdateDesc(spell->Info.Name(), spell->Info.Description(), spell->ManaCost, {});
        expectAllToFit();
    }
}

} // namespace
} // namespace Tarnwick::Brennova
