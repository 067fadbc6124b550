/*
 * Teaches the casting of a spell on a chosen cell, using a spell put in the book for the lesson.
 * InjectSpell and CaptureTarget prepare the book and note the enemy that arrives; Start shows the
 * spotlight, target mark and finger. Check1 waits for the spell to be picked up, and Check2 or its
 * forced variant waits for its release and reports Cast or Refused. RestoreSpell gives the book
 * back its own spell and bullet time.
 */
#include "tutorial/battle/SpellStep.h"

#include "core/runtime/TimeScale.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova {

void SpellStep::Describe(Fields& fields) {
    fields("step13", step13)("step13finger", step13finger)("targetTemplate", targetTemplate);
    fields("spellTargetPos", spellTargetPos)("step13Requirement", step13Requirement);
    fields("spellBookManager", spellBookManager)("spellDefinitionSO", spellDefinitionSO);
    fields("orginalSpellDefinitionSO", orginalSpellDefinitionSO)("spellItemWSController", spellItemWSController);
    fields("enemyPoser", enemyPoser)("exampleActors13", exampleActors13);
    fields("step13Target", step13Target)("step13Target2", step13Target2);
}

void SpellStep::InjectSpell() {
    // This must be read before Start sets the bullet time to 0, or RestoreSpell would bring back
    // that 0.
    _spellBookBulletTime = spellBookManager->BulletTime();
    PutInBook(spellDefinitionSO);
}

void SpellStep::RestoreSpell() const {
    spellBookManager->SetBulletTime(_spellBookBulletTime);
    PutInBook(orginalSpellDefinitionSO);
    // The indicator may be inactive or absent by now, so hidden objects are searched too and
    // finding none is accepted.
    if (const auto indicator = FindInScene<IndicatorItemController>(Hidden::Include)) {
        indicator->ClearTargets();
    }
    if (target) {
        target->Destroy();
    }
}

void SpellStep::PutInBook(SpellDefinitionSO* spell) const {
    // The slot is found by the spell's own Id, so that Id must be in the book both when the
    // lesson's spell goes in and when the original returns.
    spellBookManager->InjectSpell(spell, spellBookManager->GetIndexOfSpell(spell->Id));
}

void SpellStep::CaptureTarget() {
    // This has to happen before the spell is picked up, since the aiming reads targetEnemy then.
    // Without an arrival it stays empty, and the player aims unaided.
    enemyPoser->GetObject()->SetPosition(_stage.CellCenter(spellTargetPos));
    enemyPoser->Triggered.Subscribe(&_stage.host, [this](Ref<Object> enemy) { SetTargetEnemy(enemy); });
}

void SpellStep::Start() {
    const Ref<SpotlightOverlay> spotlight = _stage.ShowForTouching(step13);
    spellBookManager->SetBulletTime(0);
    target = Instantiate(targetTemplate, nullptr, _stage.CellCenter(spellTargetPos));
    _finger.Show(step13finger, spotlight, step13, DemoFinger::Side::Right);
    _finger.AnimHandler()->AnimFinished.Subscribe(&_stage.host, [this](int index) { HandleAnim(index); });
    _stage.host.StartRoutine(Check1(spotlight));
}

void SpellStep::HandleAnim(int index) {
    if (index == DemoFinger::Pressed) {
        PlayDemo();
    } else if (index == DemoFinger::Gone) {
        _finger.GoHome();
        _finger.Picture()->Get<Animator>()->SetTrigger("TriggerStart");
    }
}

void SpellStep::PlayDemo() {
    // The tweens run in real time so that the demo keeps moving while the time scale is 0.
    const Ref<Object> item = _finger.PickUp(exampleActors13, _finger.Finger(), true);
    const Ref<Image> image = item->Get<Image>();
    Tweens::Fade(image, 0.5f, 0.2f).InRealTime();
    DemoFinger::Carry(_finger.Finger(), step13Target).InRealTime().OnComplete(item, [this, item, image] {
        _finger.Picture()->Get<Animator>()->SetTrigger("TriggerEnd");
        // The item shrinks for 0.4 seconds while its child fades, then fades out itself for 0.25,
        // and is destroyed after 0.65.
        Sequence::Create(item)
            .Append(DemoFinger::PutDown(item, 0.4f))
            .Join(Tweens::Fade(item->Child(0)->Get<Image>(), 0.4f, 0.25f))
            .Append(Tweens::Fade(image, 0, 0.25f))
            .AppendCallback([item] { item->Destroy(); })
            .InRealTime();
    });
    DemoFinger::Carry(item, step13Target2).InRealTime();
}

Routine SpellStep::Check1(Ref<SpotlightOverlay> step) {
    while (!step13Requirement->IsActiveInHierarchy()) {
        KeepSpellAffordable();
        co_await EndOfFrame();
    }
    // Picking the spell up has set the game going, slowly.
    TimeScale::SetScale(0);
    // This is read after the last top-up; an earlier reading could mistake added mana for a cast.
    _currentMana = _stage.gameManager->GetMana().CurrentMana();
    step->Close();
    _stage.host.StartRoutine(_stage.isForcedToSuccess ? Check2_ForcedSuccess() : Check2());
}

Routine SpellStep::Check2() {
    co_await AimUntilReleased();
    // Spent mana is the sign of a cast: 10 before and 7 after raises Cast, 10 and 10 raises
    // Refused. A spell that costs nothing would count as refused.
    const bool hasSpentMana = _currentMana != _stage.gameManager->GetMana().CurrentMana();
    (hasSpentMana ? Cast : Refused).Raise();
}

Routine SpellStep::Check2_ForcedSuccess() {
    const SpellDefinition& spell = *spellItemWSController->GetCurrentSpell();
    if (targetEnemy) {
        // Casting to a reference throws if the type does not match, so the lesson's spell must
        // carry these two strategies. Both are set up before the release, and this path ends in
        // Cast without looking at the mana.
        dynamic_cast<SpellEffect_Smite_FTUE&>(*spell.SpellEffectStrategy).SetTarget(targetEnemy->Position());
    }
    dynamic_cast<SpellIndicatorBehavior_SingleTarget_FTUE&>(*spell.SpellIndicatorStrategy).SetForced();
    co_await AimUntilReleased();
    Cast.Raise();
}

Routine SpellStep::AimUntilReleased() {
    if (targetEnemy) {
        FindInScene<IndicatorItemController>()->InjectTarget(targetEnemy);
    }
    while (step13Requirement->IsActiveInHierarchy()) {
        co_await EndOfFrame();
    }
    // The mark goes once the spell is released, before either caller raises its result.
    target->Destroy();
}

} // namespace Tarnwick::Brennova
