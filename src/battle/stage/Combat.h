#pragma once

#include "battle/stage/CharacterManager.h"
#include "battle/waves/Wave.h"
#include "units/wall/Health.h"

namespace Tarnwick::Brennova::Stage {

/// One wave's fight: won when its last enemy is gone, lost when the wall falls.
class Combat final : public Tracked {
public:
    /// With whether it was won. Raised before the fighters stop and the wall is mended.
    Event<Combat&, bool> Finished;

    Combat(std::unique_ptr<Stage::Wave> wave, CharacterManager& charManager, Player::Health& health)
        : _wave(std::move(wave)), _charManager(&charManager), _health(&health) {}

    Stage::Wave& Wave() const { return *_wave; }

    /// Between these two it watches the wave and the wall.
    void Enact();
    void Dispose();

    /// Sets the enemies out.
    void Begin() { _wave->Begin(); }
    /// Starts both sides.
    void Progress();
    /// Stops the enemies that are left.
    void End() { _wave->End(); }

private:
    void OnWaveFinished();
    void OnHealthChanged(float val, float max);

    std::unique_ptr<Stage::Wave> _wave;
    Ref<CharacterManager> _charManager;
    Ref<Player::Health> _health;
};

} // namespace Tarnwick::Brennova::Stage
