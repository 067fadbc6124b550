#pragma once

#include "battle/phases/Phases.h"
#include "battle/stage/GameManager.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {

/// Plays the first level's scene, with its own waves or with those of a test.
class BattleTest : public GameTest {
protected:
    /// Replaces the level's waves, each a map such as "{Gold: 10, Enemies: . . . g1 . . .}". Call it first.
    void UseWaves(const std::vector<std::string>& waves, const std::string& levelConfig = "{DefaultSoftCap: 10}");
    /// Opens the level and plays until its first wave has been set out.
    void OpenBattle();

    static Ref<Stage::GameManager> Battle() { return FindInScene<Stage::GameManager>(); }
    static Stage::Level& Running() { return *Battle()->CurrentLevel(); }
    static Player::Health& Wall();
    static std::vector<Ref<Enemy::EnemyBehaviour>> Enemies() { return FindAllInScene<Enemy::EnemyBehaviour>(); }

    template <class Phase> static bool IsIn() { return Battle() && Running().IsIn<Phase>(); }
    /// Throws when the phase does not come.
    template <class Phase> void PlayUntilIn(float mostSeconds = 10) { Await(&IsIn<Phase>, mostSeconds); }
    void Await(const std::function<bool()>& condition, float mostSeconds = 10);

    /// Waits for the control to come within reach, and taps it.
    void TapWhenReady(const std::string& pathEnd);
    void PressStart();
    static void Slay(Ref<Enemy::EnemyBehaviour> enemy);
    /// Presses Start and slays every enemy.
    void WinWave();
    /// Plays through the banners and the pick to the next prepare phase.
    void GoToNextWave();
};

} // namespace Tarnwick::Brennova
