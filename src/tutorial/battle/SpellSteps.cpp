/*
 * Freezes time, shows the spell's spotlight with a looping finger demonstration, and polls
 * step13Requirement to learn when the spell is picked up and let go. CheckStep13_1 waits for the
 * pick-up, then hands over to one of two release checks that share AimUntilReleased. The plain
 * check goes back to StartStep13 if no mana was spent; the forced one goes on regardless.
 * EndStep13 undoes the changes to book and time before step 14 begins.
 */
#include "core/runtime/TimeScale.h"
#include "core/view/CoreMessageView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "tutorial/battle/FTUEManager.h"

// The player casts a scripted spell on one cell while the game stands still. From the scene's creation until then,
// that spell takes the place of the commander's own in the book.

namespace Tarnwick::Brennova {

void FTUEManager::PutInBook(SpellDefinitionSO* spell) const {
    // The slot is looked up by the Id of the spell going in, so swapping there and back relies on
    // both definitions sharing one Id.
    spellBookManager->InjectSpell(spell, spellBookManager->GetIndexOfSpell(spell->Id));
}

void FTUEManager::StartStep12() {
    BeginStep(12);
    step11->GetObject()->SetActive(false);
    TimeScale::SetScale(0);
    _stage.EnsureMana(spellDefinitionSO->ManaCost);
    _stage.ShowUntilTapped(step12, step12Finger, [this] { EndStep12(); });
}

void FTUEManager::StartStep13() {
    BeginStep(13);
    TimeScale::SetScale(0);
    // A refused try comes back here from CheckStep13_2, so its routines are stopped before a new
    // check starts.
    StopAllRoutines();
    const Ref<SpotlightOverlay> spotlight = _stage.ShowForTouching(step13);
    spellBookManager->SetBulletTime(0);
    target = Instantiate(targetTemplate, nullptr, _stage.CellCenter(spellTargetPos));
    _spellFinger.Show(step13finger, spotlight, step13, DemoFinger::Side::Right);
    _spellFinger.AnimHandler()->AnimFinished.Subscribe(this, &FTUEManager::HandleAnim_Step13);
    StartRoutine(CheckStep13_1(spotlight));
}

void FTUEManager::HandleAnim_Step13(int index) {
    // Pressed starts the drag, which sets TriggerEnd on arrival; Gone takes the finger home for
    // another round. Other indices are ignored.
    if (index == DemoFinger::Pressed) {
        PlaySpellDemo();
    } else if (index == DemoFinger::Gone) {
        _spellFinger.GoHome();
        _spellFinger.Picture()->Get<Animator>()->SetTrigger("TriggerStart");
    }
}

// The finger and the item are carried separately, to targets of their own. All tweens run in real
// time, because the time scale is 0 here.
void FTUEManager::PlaySpellDemo() {
    const Ref<Object> item = _spellFinger.PickUp(exampleActors13, _spellFinger.Finger(), true);
    const Ref<Image> image = item->Get<Image>();
    Tweens::Fade(image, 0.5f, 0.2f).InRealTime();
    DemoFinger::Carry(_spellFinger.Finger(), step13Target).InRealTime().OnComplete(item, [this, item, image] {
        _spellFinger.Picture()->Get<Animator>()->SetTrigger("TriggerEnd");
        Sequence::Create(item)
            .Append(DemoFinger::PutDown(item, 0.4f))
            .Join(Tweens::Fade(item->Child(0)->Get<Image>(), 0.4f, 0.25f))
            .Append(Tweens::Fade(image, 0, 0.25f))
            .AppendCallback([item] { item->Destroy(); })
            .InRealTime();
    });
    DemoFinger::Carry(item, step13Target2).InRealTime();
}

Routine FTUEManager::CheckStep13_1(Ref<SpotlightOverlay> step) {
    while (!step13Requirement->IsActiveInHierarchy()) {
        // Refilling ends with the pick-up: a later top-up could hide the cost that CheckStep13_2
        // looks for.
        _stage.EnsureMana(spellDefinitionSO->ManaCost);
        co_await EndOfFrame();
    }
    // Picking the spell up has set the game going, slowly.
    TimeScale::SetScale(0);
    _currentMana = _stage.gameManager->GetMana().CurrentMana();
    step->Close();
    // The complaint about an earlier try waits on game time, and would outstay the cast that succeeds.
    CoreMessageView::Instance()->Hide();
    StartRoutine(isForcedToSuccess ? CheckStep13_2_ForcedSuccess() : CheckStep13_2());
}

Routine FTUEManager::CheckStep13_2() {
    co_await AimUntilReleased();
    // Any change since the pick-up counts as a cast. With 5 mana then and 2 now the step ends;
    // with 5 still there it starts over.
    if (_currentMana != _stage.gameManager->GetMana().CurrentMana()) {
        EndStep13();
    } else {
        StartStep13();
    }
}

Routine FTUEManager::CheckStep13_2_ForcedSuccess() {
    const SpellDefinition& spell = *spellItemWSController->GetCurrentSpell();
    if (targetEnemy) {
        // This passes the enemy's position at the pick-up. The casts to references throw
        // std::bad_cast for a spell with other strategies, so the scripted one must be current.
        dynamic_cast<SpellEffect_Smite_FTUE&>(*spell.SpellEffectStrategy).SetTarget(targetEnemy->Position());
    }
    dynamic_cast<SpellIndicatorBehavior_SingleTarget_FTUE&>(*spell.SpellIndicatorStrategy).SetForced();
    co_await AimUntilReleased();
    EndStep13();
}

Routine FTUEManager::AimUntilReleased() {
    if (targetEnemy) {
        FindInScene<IndicatorItemController>()->InjectTarget(targetEnemy);
    }
    while (step13Requirement->IsActiveInHierarchy()) {
        co_await EndOfFrame();
    }
    target->Destroy();
}

void FTUEManager::EndStep13() {
    RestoreSpell();
    TimeScale::SetScale(1);
    // Stopping comes before StartStep14, or it would also stop the routines that step starts.
    StopAllRoutines();
    StartStep14();
}

void FTUEManager::RestoreSpell() const {
    spellBookManager->SetBulletTime(_spellBookBulletTime);
    PutInBook(orginalSpellDefinitionSO);
    if (const auto indicator = FindInScene<IndicatorItemController>(Hidden::Include)) {
        indicator->ClearTargets();
    }
}

} // namespace Tarnwick::Brennova
