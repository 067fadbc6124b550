#pragma once

#include "battle/banners/PhaseTransitionView.h"
#include "battle/hints/PuzzleBlockHintManager.h"
#include "battle/spells/SpellBookManager.h"
#include "engine/ui/Label.h"
#include "tutorial/battle/PlacementStep.h"
#include "tutorial/battle/StepHandlers.h"

namespace Tarnwick::Brennova {

/// Leads the player through the first battle in seventeen steps, each started by the end of the one before. It stores
/// nothing: a battle that is lost or left begins the tutorial anew.
///
/// It must be created after the hand and the spell book, since it puts its own cards and spell into them.
class FTUEManager final : public Component {
public:
    // Before the first wave; in BoardSteps.cpp.
    void StartStep0();
    void EndStep0();
    void StartStep1();
    void EndStep1() { StartStep2(); }

    void StartStep2();
    void FillGrid2() { _step2.FillGrid(); }
    void HandleAnim_Step2(int index) { _step2.HandleAnim(index); }
    Routine Step2_Check1(Ref<SpotlightOverlay> step);
    Routine Step2_Check2(Ref<SpotlightOverlay> step) { return _step2.WatchDrop(step); }
    Routine Step2_Check2_ForcedSuccess(Ref<SpotlightOverlay> step) { return _step2.ForceDrop(step); }
    void ClearGrid2() { _step2.ClearGrid(); }
    void EndStep2() { StartStep3(); }

    void StartStep3();
    void FillGrid3() { _step3.FillGrid(); }
    void HandleAnim_Step3(int index) { _step3.HandleAnim(index); }
    Routine Step3_Check1(Ref<SpotlightOverlay> step);
    Routine Step3_Check2(Ref<SpotlightOverlay> step) { return _step3.WatchDrop(step); }
    Routine Step3_Check2_ForcedSuccess(Ref<SpotlightOverlay> step) { return _step3.ForceDrop(step); }
    void ClearGrid3() { _step3.ClearGrid(); }
    void EndStep3() { StartStep4(); }

    void StartStep4();
    void FillGrid4() { _step5.FillGrid(); }
    Routine Step4_CheckRotation(Ref<SpotlightOverlay> step);
    void EndStep4() { StartStep5(); }

    void StartStep5();
    void HandleAnim_Step5(int index) { _step5.HandleAnim(index); }
    Routine Step5_Check1(Ref<SpotlightOverlay> step);
    Routine Step5_Check2(Ref<SpotlightOverlay> step) { return _step5.WatchDrop(step); }
    Routine Step5_Check2_ForcedSuccess(Ref<SpotlightOverlay> step) { return _step5.ForceDrop(step); }
    void ClearGrid5() { _step5.ClearGrid(); }
    void EndStep5();

    void StartStep6();
    void EndStep6();
    void StartStep7();
    Routine CheckStep7();
    void EndStep7();

    // During the first wave and after it; in CombatSteps.cpp, and steps 12 and 13 in SpellSteps.cpp.
    void StartStep8();
    Routine EndStep8WithDelay();
    void EndStep8();
    void StartStep9();
    void EndStep9();
    void StartStep10();
    void EndStep10();
    void StartStep11();
    Routine WaitForNextStep();
    void SetTargetEnemy(Ref<Object> enemy) { targetEnemy = enemy; }
    void EndStep11() { StartStep12(); }
    void StartStep12();
    void EndStep12() { StartStep13(); }
    void StartStep13();
    void HandleAnim_Step13(int index);
    Routine CheckStep13_1(Ref<SpotlightOverlay> step);
    Routine CheckStep13_2();
    Routine CheckStep13_2_ForcedSuccess();
    void EndStep13();
    void StartStep14();
    Routine StartWithDelay();
    void EndStep14();
    void StartStep15();
    void EndStep15();
    void StartStep16();
    Routine CheckStep16();
    void EndStep16();

    /// The step that was started last.
    int CurrentStep() const { return _currentStep; }

    void Describe(Fields& fields) override;

private:
    /// An image and the sprite that it does not show at the moment.
    struct SpareLook {
        Ref<Image> image;
        Sprite sprite;

        void Swap() { std::swap(image->sprite, sprite); }
    };

    void OnCreate() override;
    void OnStart() override;

    bool FitsThePlayer() const;
    void BeginStep(int number);
    void BeginBoardStep(int number);
    void ShowPanel(Ref<FTUEStepHandler> panel, void (FTUEManager::*passed)());
    static void PlaceTextAboveTray(Ref<FTUEStepHandler> panel);
    bool IsBlockTurned() const;
    void PutInBook(SpellDefinitionSO* spell) const;
    void RestoreSpell() const;
    void PlaySpellDemo();
    Routine AimUntilReleased();
    void OnPhaseChanged();
    void OnLevelFinished();
    void AbandonStep();

    TutorialStage _stage{*this};
    PlacementStep _step2{_stage, {.number = 2}};
    PlacementStep _step3{_stage, {.number = 3}};
    PlacementStep _step5{_stage, {.number = 5, .side = DemoFinger::Side::Left, .soldierSeconds = 2.1f}};

    /// Letting go of what is dragged passes the step, wherever it lands.
    bool isForcedToSuccess = false;
    bool isDebug = false;
    Ref<Label> debugLog;
    std::string startToken, endToken;
    std::vector<CharacterCard> ftueDeck;
    Ref<Button> shuffleButton, fightButton;
    SpareLook _shuffleFace, _shuffleMana, _fightFace, _fightIcon;
    Ref<Stage::UI::PhaseTransitionView> prepareView;
    Ref<Object> step1, step4, step12, step13;
    Template<> step1Finger, step4finger, step12Finger, step13finger;
    Ref<Object> step4Requirement, step7Requirement, step13Requirement;
    BlockShape gridRotation4;
    Ref<FTUEStepHandler> step6, step7, step8, step9, step10, step11, step14, step15, step16;
    std::vector<Ref<Object>> step6ManaCircleList;
    std::vector<Ref<Label>> step6ManaCostCircleList;
    Ref<Step9Handler> step9Collider;
    float step11Waiting = 0;
    Ref<Step13Handler> enemyPoser;
    Vec2i spellTargetPos{0};
    Template<> targetTemplate, exampleActors13;
    Ref<Object> step13Target, step13Target2;
    Ref<SpellBookManager> spellBookManager;
    Ref<SpellItemWSController> spellItemWSController;
    SpellDefinitionSO* spellDefinitionSO = nullptr;
    SpellDefinitionSO* orginalSpellDefinitionSO = nullptr;
    Ref<Object> step10Frame, step15ManaTransform, step16Focus;
    Ref<Object> settingsOverlay;
    Ref<PuzzleBlockHintManager> hintManager;

    Ref<Object> step0Overlay;
    DemoFinger _spellFinger;
    float _spellBookBulletTime = 0;
    float _currentMana = 0;
    Ref<Object> target;
    /// Empty when no enemy came, or it has died.
    Ref<Object> targetEnemy;
    int _currentStep = 0;
};

} // namespace Tarnwick::Brennova
