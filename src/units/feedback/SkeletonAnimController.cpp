/*
 * Drives two separate animation systems found below the object. Idle, walk, attack and death are
 * played by name on the skeleton, while hit, drop and win are triggers on the animator, so the two
 * kinds can run together. Both are looked up in OnCreate, which has to run before any Play method.
 */
#include "units/feedback/SkeletonAnimController.h"

#include "core/runtime/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Tarnwick::Brennova {

void SkeletonAnimController::Describe(Fields& fields) {
    fields("idleAnim", _idleAnim)("movingAnim", _movingAnim)("deathAnim", _deathAnim)("attackAnim", _attackAnim);
    fields("hitAnimTrigger", _hitAnimTrigger)("dropAnimTrigger", _dropAnimTrigger)("winAnimTrigger", _winAnimTrigger);
    fields("shadow", _shadow);
}

void SkeletonAnimController::OnCreate() {
    _skeletonAnim = GetObject()->GetBelow<SkeletonAnimation>();
    _animator = GetObject()->GetBelow<Animator>();
}

void SkeletonAnimController::PlayAttack(float duration) {
    const Ref<TrackEntry> attack = _skeletonAnim->Play(_attackAnim);
    // An animation of 1.2 seconds with a duration of 0.6 gets a scale of 2 and runs twice as fast.
    // The duration must be above 0.
    attack->timeScale = attack->Length() / duration;
}

void SkeletonAnimController::PlayIdle() {
    _skeletonAnim->Play(_idleAnim, Repeat::Loop);
}

void SkeletonAnimController::PlayMoving() {
    _skeletonAnim->Play(_movingAnim, Repeat::Loop);
}

void SkeletonAnimController::PlayDeath(std::function<void()> callback) {
    if (_skeletonAnim->HasAnimation(_deathAnim)) {
        _skeletonAnim->Play(_deathAnim)->Completed.Subscribe(this, std::move(callback));
    } else {
        callback();
    }
}

void SkeletonAnimController::Interrupt() {
    _skeletonAnim->Clear();
}

void SkeletonAnimController::PlayHit() {
    _animator->SetTrigger(_hitAnimTrigger);
}

void SkeletonAnimController::PlayDrop() {
    _animator->SetTrigger(_dropAnimTrigger);
}

void SkeletonAnimController::PlayWin() {
    _shadow->SetParent(GetObject()->Parent(), Keep::Local);
    CoroutineHelper::Instance()->PlayRoutine(this, Random::Range(0.0f, 0.8f),
                                             [this] { _animator->SetTrigger(_winAnimTrigger); });
}

void SkeletonAnimController::PlayWin(float duration) {
    PlayWin();
    // Counted from this call, not from the delayed trigger: with a duration of 2 and a delay of
    // 0.8, the cheer gets about 1.2 seconds.
    StartDelayed(Seconds(duration), [this] { EndWin(); });
}

void SkeletonAnimController::EndWin() {
    // Cuts off only a cheer that is still playing. The shadow comes back in either case.
    if (_animator->StateName() == "CharWinAnim") {
        _animator->Play("EmptyState");
    }
    _shadow->SetParent(GetObject(), Keep::Local);
}

} // namespace Tarnwick::Brennova
