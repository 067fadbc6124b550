#pragma once

#include "battle/stage/Level.h"

// A battle runs Entry, then PrePrepare, Prepare, Combat and WaveClear for each wave, and ends in Result.
namespace Tarnwick::Brennova::Stage::State {

/// Shows the level's title, once.
class EntryState final : public StateBase<Level> {
public:
    void Start() override;
    void Progress() override {}
    void End() override;
};

/// Shows the banner before each wave.
class PrePrepareState final : public StateBase<Level> {
public:
    void Start() override;
    void Progress() override {}
    void End() override;
};

/// Sets the wave out, and lets the player place blocks until Start is pressed.
class PrepareState final : public StateBase<Level> {
public:
    void Start() override;
    void Progress() override {}
    void End() override;
};

/// The fight, until the wave is gone or the wall has fallen.
class CombatState final : public StateBase<Level> {
public:
    void Start() override;
    void Progress() override {}
    void End() override;

private:
    void OnFinished(Combat& combat, bool isSuccess);
    void CollectCoins();
};

/// Counts the wave's coins, then offers a boost.
class WaveClearState final : public StateBase<Level> {
public:
    void Start() override;
    void Progress() override {}
    void End() override;
};

/// Finishes the level and shows the win or the loss, from which only another scene leads on.
class ResultState final : public StateBase<Level> {
public:
    explicit ResultState(bool value) : _result(value) {}

    bool IsWin() const { return _result; }

    void Start() override;
    void Progress() override {}
    void End() override;

private:
    bool _result;
};

} // namespace Tarnwick::Brennova::Stage::State
