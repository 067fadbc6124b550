/*
 * Plays a coin's animations and, on collection, flies it to the gold icon while it grows. The two
 * tweens share duration and easing, so they end together, and the reward reaches the view only on
 * arrival.
 */
#include "battle/coins/CoinController.h"

#include "battle/banners/WaveClearView.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float FlightSeconds = 0.7f;
constexpr float ArrivalScale = 1.75f;

} // namespace

void CoinController::Describe(Fields& fields) {
    fields("dropAnim", dropAnim)("idleAnim", idleAnim)("collectAnim", collectAnim);
}

void CoinController::PlayDrop() {
    _skeleton->Play(dropAnim);
    _skeleton->Queue(idleAnim, Repeat::Loop);
}

void CoinController::PlayCollect(Ref<Stage::UI::WaveClearView> view, int reward, int additional) {
    _skeleton->Play(collectAnim);
    // Converted because the coin moves in world space; read once, so the flight ends where the
    // icon stood at its start.
    const Vec2 destination = Camera::Main()->ScreenToWorld(view->GoldIcon()->GetObject()->Position());
    Tweens::Scale(GetObject(), Vec2(ArrivalScale), FlightSeconds).SetEase(Ease::InExpo);
    Tweens::Move(GetObject(), destination, FlightSeconds).SetEase(Ease::InExpo).OnComplete(this, [=, this] {
        view->PlayCoinAnim(reward + additional);
        GetObject()->Destroy();
    });
}

} // namespace Tarnwick::Brennova
