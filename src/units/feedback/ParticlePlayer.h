#pragma once

#include "core/Prelude.h"
#include "engine/content/Template.h"
#include "engine/graphics/ParticleSystem.h"

namespace Tarnwick::Brennova {

/// Plays a particle effect below its object, and clears it away afterwards.
class ParticlePlayer final : public Component {
public:
    void Play(const Template<ParticleSystem>& particle) { StartRoutine(PlayOut(Instantiate(particle, GetObject()))); }

    /// A listener names the template by its id.
    void Expose(Actions& actions) override { actions("Play", this, &ParticlePlayer::PlayNamed); }

private:
    void PlayNamed(const std::string& templateId);
    static Routine PlayOut(Ref<ParticleSystem> effect);
};

} // namespace Tarnwick::Brennova
