/*
 * Turns two sources into one outcome: the end of the wave is raised as a win, and wall health at 0
 * or below as a loss. Neither is heard before Enact or after Dispose.
 */
#include "battle/stage/Combat.h"

namespace Tarnwick::Brennova::Stage {

void Combat::Enact() {
    _wave->Finished.Subscribe(this, &Combat::OnWaveFinished);
    _health->ValueChanged.Subscribe(this, &Combat::OnHealthChanged);
}

void Combat::Dispose() {
    _wave->Finished.Unsubscribe(this);
    _health->ValueChanged.Unsubscribe(this);
}

void Combat::Progress() {
    _wave->Progress();
    _charManager->Progress();
}

void Combat::OnWaveFinished() {
    Finished.Raise(*this, true);
    _charManager->End();
    _health->RegenWall();
}

void Combat::OnHealthChanged(float val, float /*max*/) {
    if (val <= 0) {
        Finished.Raise(*this, false);
    }
}

} // namespace Tarnwick::Brennova::Stage
