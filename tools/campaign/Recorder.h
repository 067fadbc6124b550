#pragma once

#include <map>
#include <optional>

#include "battle/stage/GameManager.h"
#include "campaign/Records.h"
#include "playtest/Driver.h"

namespace Tarnwick::Brennova::Campaign {

/// A driver that writes down every wave fought under it.
class Recorder final : public Driver, public Tracked {
public:
    /// A wave that has lasted this long is written down as lost, and counts as stalled.
    static constexpr float StalledSeconds = 300;

    ~Recorder() override { EndRun(); }

    const Playthrough& Waves() const { return _waves; }
    bool HasStalled() const { return !_waves.empty() && _waves.back().seconds >= StalledSeconds; }
    /// Empty outside a battle.
    Ref<Stage::Level> Running() const { return _battle ? _battle->CurrentLevel() : nullptr; }

private:
    void PlayFrame(App& app) override;
    void BeginWave();
    void EndWave(bool isWon);

    Ref<Stage::GameManager> _battle;
    Ref<Stage::Combat> _watched;
    std::optional<WaveRecord> _fight;
    std::map<int, int> _attempts;
    int _framesSinceRecord = 0;
    Playthrough _waves;
};

} // namespace Tarnwick::Brennova::Campaign
