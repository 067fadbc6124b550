/*
 * Keeps two named timers running against one mana pool: a regeneration tick that tops it up
 * towards the soft cap, and a mastery tick that counts seconds down. Each tick books its successor
 * through Schedule, which turns game seconds into waiting time at the current speed. A change of
 * speed therefore stops both and books them anew, and the mastery countdown goes on from where it
 * stood.
 */
#include "battle/mana/ManaController.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/CoroutineHelper.h"
#include "core/runtime/TimeScale.h"

namespace Tarnwick::Brennova::Stage {

namespace {

constexpr char RegenRoutine[] = "ManaRegen";
constexpr char MasteryRoutine[] = "Mastery";
constexpr float MasteryTickSeconds = 1;
constexpr float ManaPerMasterySecond = 0.5f;

} // namespace

ManaController::ManaController(Player::Mana& mana) : _mana(&mana) {
    AnalyticsEventManager::AddData("Mana", _mana);
    SoftCap(mana.MaxMana());
}

ManaController& ManaController::SoftCap(float value) {
    _defaultSoftCap = value;
    ResetMana();
    return *this;
}

ManaController& ManaController::ManaIncrease(float value) {
    _defaultManaIncrease = value;
    return *this;
}

ManaController& ManaController::Mastery(float value) {
    _defaultMasteryTime = _masteryTime = value;
    return *this;
}

// With a cap of 90, a step of 20 and a maximum of 100, the cap becomes 100. The mana itself is
// left as it is.
void ManaController::IncreaseSoftCap() {
    _defaultSoftCap = std::min(_defaultSoftCap + _defaultManaIncrease, _mana->MaxMana());
}

// Adds half a point for each second left, so 12 seconds give 6, on top of whatever the pool holds.
// The countdown can end below 0, as 2.5 ends at -0.5, and the clamp makes that no bonus.
void ManaController::ApplyMastery() {
    _mana->UpdateMana(glm::clamp(_masteryTime * ManaPerMasterySecond, 0.0f, _defaultSoftCap));
}

void ManaController::StartManaRegen() {
    Schedule(RegenRoutine, _mana->Interval(), [this] {
        // At 95 of 100 with a rate of 10 this adds 5. Mana above the cap makes the gap negative,
        // and the lower bound of 0 keeps the tick from taking the surplus away.
        _mana->UpdateMana(glm::clamp(_defaultSoftCap - _mana->CurrentMana(), 0.0f, _mana->RegenRate()));
        StartManaRegen();
    });
}

void ManaController::StopManaRegen() {
    CoroutineHelper::Instance()->StopRoutine(RegenRoutine);
}

void ManaController::StartMastery() {
    _masteryTime = _defaultMasteryTime;
    StartMasteryInner(MasteryTickSeconds);
}

void ManaController::StartMasteryInner(float interval) {
    Schedule(MasteryRoutine, interval, [this, interval] {
        _masteryTime -= interval;
        if (_masteryTime > 0) {
            StartMasteryInner(interval);
        } else {
            StopMastery();
        }
    });
}

void ManaController::StopMastery() {
    CoroutineHelper::Instance()->StopRoutine(MasteryRoutine);
}

void ManaController::AddEvents() {
    TimeScale::ValueChanged().Subscribe(this, &ManaController::OnTimeScaleValueChanged);
}

void ManaController::RemoveEvents() {
    TimeScale::ValueChanged().Unsubscribe(this, &ManaController::OnTimeScaleValueChanged);
}

void ManaController::OnTimeScaleValueChanged(float value) {
    StopManaRegen();
    StopMastery();
    if (value > 0) {
        StartManaRegen();
        // StartMastery would refill the countdown here.
        StartMasteryInner(MasteryTickSeconds);
    }
}

void ManaController::Schedule(const char* id, float gameSeconds, std::function<void()> tick) {
    // At speed 0 the wait is endless, until the next change of speed replaces it.
    CoroutineHelper::Instance()->PlayRoutine(this, id, gameSeconds / TimeScale::Scale(), std::move(tick));
}

} // namespace Tarnwick::Brennova::Stage
