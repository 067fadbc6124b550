/*
 * Passes the registry on to each part of the battle in turn, so that WholeGame needs a single call
 * for the stage, hand, spells, boosts, sandboxes and views.
 */
#include "battle/Register.h"

#include "battle/boosts/Register.h"
#include "battle/debug/Register.h"
#include "battle/hand/Register.h"
#include "battle/hud/Register.h"
#include "battle/spells/Register.h"
#include "battle/stage/Register.h"

namespace Tarnwick::Brennova {

void RegisterBattle(Engine::Registry& registry) {
    Stage::RegisterStage(registry);
    RegisterHand(registry);
    RegisterSpells(registry);
    RegisterBoosts(registry);
    RegisterSandboxes(registry);
    RegisterBattleViews(registry);
}

} // namespace Tarnwick::Brennova
