/*
 * Loads a template by id, and polls a playing effect until it ends.
 */
#include "units/feedback/ParticlePlayer.h"

#include "engine/content/Content.h"

namespace Tarnwick::Brennova {

void ParticlePlayer::PlayNamed(const std::string& templateId) {
    Play(LoadTemplate<ParticleSystem>(templateId));
}

Routine ParticlePlayer::PlayOut(Ref<ParticleSystem> effect) {
    while (effect && effect->IsAlive()) {
        co_await NextFrame();
    }
    // The loop also ends when the effect is already gone.
    if (effect) {
        effect->GetObject()->Destroy();
    }
}

} // namespace Tarnwick::Brennova
