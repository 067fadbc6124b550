#pragma once

#include "battle/spells/SpellBookManager.h"
#include "tutorial/battle/DemoFinger.h"
#include "tutorial/battle/StepHandlers.h"
#include "tutorial/battle/TutorialStage.h"

namespace Tarnwick::Brennova {

/// Has the player cast a scripted spell on one cell while the game stands still. Until then that spell takes the
/// place of the commander's own in the book.
class SpellStep {
public:
    explicit SpellStep(TutorialStage& stage) : _stage(stage) {}

    /// The spell was let go without a cast.
    Event<> Refused;
    Event<> Cast;

    /// Whether the book holds a spell for the scripted one to stand in for.
    bool FitsTheBook() const { return spellBookManager->GetIndexOfSpell(spellDefinitionSO->Id) >= 0; }
    void InjectSpell();
    /// Leaves the book as it was before, and the field without a marker.
    void RestoreSpell() const;

    /// From now on, the first enemy to step on the spell's cell is its target.
    void CaptureTarget();
    void SetTargetEnemy(Ref<Object> enemy) { targetEnemy = enemy; }

    void Start();
    void HandleAnim(int index);
    void KeepSpellAffordable() const { _stage.EnsureMana(spellDefinitionSO->ManaCost); }

    /// Waits for the spell to be picked up.
    Routine Check1(Ref<SpotlightOverlay> step);
    /// Waits for it to be let go.
    Routine Check2();
    Routine Check2_ForcedSuccess();

    void Describe(Fields& fields);

private:
    void PutInBook(SpellDefinitionSO* spell) const;
    void PlayDemo();
    Routine AimUntilReleased();

    TutorialStage& _stage;
    Ref<Object> step13;
    Template<> step13finger;
    Template<> targetTemplate;
    Vec2i spellTargetPos{0};
    Ref<Object> step13Requirement;
    Ref<SpellBookManager> spellBookManager;
    SpellDefinitionSO* spellDefinitionSO = nullptr;
    SpellDefinitionSO* orginalSpellDefinitionSO = nullptr;
    Ref<SpellItemWSController> spellItemWSController;
    Ref<Step13Handler> enemyPoser;
    Template<> exampleActors13;
    Ref<Object> step13Target;
    Ref<Object> step13Target2;

    DemoFinger _finger;
    float _spellBookBulletTime = 0;
    float _currentMana = 0;
    Ref<Object> target;
    /// Empty when no enemy came, or it has died.
    Ref<Object> targetEnemy;
};

} // namespace Tarnwick::Brennova
