/*
 * Builds on GameTest to play the first level: waves may be written in first, then the scene opens
 * and plays to its prepare phase. Start and the slaying of the enemies follow, then the way to the
 * next wave. Waits throw when their time runs out.
 */
#include "support/BattleTest.h"

#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"

namespace Tarnwick::Brennova {

using Stage::State::PrepareState;

void BattleTest::UseWaves(const std::vector<std::string>& waves, const std::string& levelConfig) {
    // fmt turns doubled braces into single ones, and the waves are joined into one YAML list.
    WriteContent("data/waves/level_1.yaml", fmt::format("config: {{class: LevelConfigSO, LevelConfig: {}, "
                                                        "Combats: {{Basis: battle/wave_basis, Waves: [{}]}}}}",
                                                        levelConfig, fmt::join(waves, ", ")));
}

void BattleTest::OpenBattle() {
    OpenScene("Level1");
    PlayUntilIn<PrepareState>();
}

Player::Health& BattleTest::Wall() {
    return *LoadAsset<StrategyConsistentData>("blackboards/roguelike").GetObjectByKey<Player::Health>("WallHealth");
}

void BattleTest::Await(const std::function<bool()>& condition, float mostSeconds) {
    if (!PlayUntil(condition, mostSeconds)) {
        // An exception ends the whole test, where an ASSERT in a helper would only leave the
        // helper.
        throw std::runtime_error(fmt::format("What the test waits for did not happen in {} seconds", mostSeconds));
    }
}

void BattleTest::TapWhenReady(const std::string& pathEnd) {
    SCOPED_TRACE(pathEnd);
    const auto isReady = [&] {
        const Ref<Object> control = Sight::Find(pathEnd);
        return control && Sight::IsTappable(control);
    };
    Await(isReady);
    // It may still be sliding in.
    Play(0.5f);
    Tap(pathEnd);
}

void BattleTest::PressStart() {
    TapWhenReady("FightButton");
}

void BattleTest::Slay(Ref<Enemy::EnemyBehaviour> enemy) {
    // One hit of a million need not kill, so hits repeat until the enemy is dead.
    while (!enemy->IsDead()) {
        enemy->TakeDamage(HitAttempt::Create(1e6f, AttackType::Pure), nullptr);
    }
}

void BattleTest::WinWave() {
    PressStart();
    std::ranges::for_each(Enemies(), Slay);
}

void BattleTest::GoToNextWave() {
    if (!Bot(*this, PlayStyle::OnlyStart).PlayUntil(&IsIn<PrepareState>, 20)) {
        throw std::runtime_error("The next wave did not come");
    }
}

} // namespace Tarnwick::Brennova
