#pragma once

#include "engine/ui/Label.h"
#include "playtest/Sight.h"
#include "support/BattleTest.h"

namespace Tarnwick::Brennova {

/// Reads the battle's views as the player sees them.
class BattleViewTest : public BattleTest {
protected:
    static bool IsShown(std::string_view pathEnd) { return static_cast<bool>(Sight::Find(pathEnd)); }
    static std::string TextOf(std::string_view pathEnd) { return Sight::Find(pathEnd)->Get<Label>()->text; }

    /// So many waves of one goblin.
    void UseSmallWaves(std::size_t count) { UseWaves(std::vector<std::string>(count, SmallWave)); }

    static constexpr const char* SmallWave = "{Gold: 10, Enemies: . . . g1 . . .}";
};

} // namespace Tarnwick::Brennova
