/*
 * Registers the component types of the cards, the roster screens and the team row with the
 * registry it is given. The using directive stays inside the function, which keeps the UI names
 * out of the enclosing namespace.
 */
#include "meta/roster/Register.h"

#include "meta/roster/CharacterDetailView.h"
#include "meta/roster/CharacterNavigationView.h"
#include "meta/roster/CharacterSelectionView.h"
#include "meta/roster/RosterView.h"
#include "meta/roster/TeamView.h"

namespace Tarnwick::Brennova {

void RegisterRoster(Engine::Registry& registry) {
    using namespace Main::UI;
    registry.Add<CharacterFrameStyleSO, CharacterView, CharacterProgressView, CharacterStatusView,
                 CharacterSelectionBehaviour>();
    registry.Add<RosterView, CharacterNavigationView, CharacterSelectionView, CharacterDetailView>();
    registry.Add<TeamView, TeamMemberItemView, CommanderItemView>();
}

} // namespace Tarnwick::Brennova
