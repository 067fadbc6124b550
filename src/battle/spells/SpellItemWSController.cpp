/*
 * Runs a spell drag from press to release. SetSpell slows the game and shows the indicator, the
 * line and the ball; ExecuteSpellDrag then follows the finger and keeps the strategy's latest
 * verdict in _isSpellCastAble; StopDrag casts or refuses by that verdict and restores the speed.
 * ResetSpell ends the drag without either. Init has to come before SetSpell, since the mana and
 * the slow speed are used from the press on.
 */
#include "battle/spells/SpellItemWSController.h"

#include "core/analytics/AnalyticsEventManager.h"
#include "core/runtime/TimeScale.h"
#include "core/sound/SoundManager.h"
#include "core/view/CoreMessageView.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/WallClock.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float LineSnapSeconds = 0.1f;

const PairList<SpellType, std::string> spellTypeSoundKeyMap{
    {SpellType::Buff, "CastBuff"}, {SpellType::Debuff, "CastDebuff"}, {SpellType::Damage, "CastDamage"}};

} // namespace

void SpellItemWSController::Describe(Fields& fields) {
    fields("_spellLineEffect", _spellLineEffect)("_lineMaterial", _lineMaterial)("emptyTransform", emptyTransform);
    fields("ballEffect", ballEffect)("_maxLineDistance", _maxLineDistance)("_indicatorOffsetY", _indicatorOffsetY);
}

// The length divides the stretch in ExecuteSpellDrag, so 0 would give no usable ratio.
void SpellItemWSController::Check() const {
    if (_maxLineDistance <= 0) {
        throw std::invalid_argument("_maxLineDistance must be above 0");
    }
}

void SpellItemWSController::Init(float time, Player::Mana& mana) {
    _bulletTime = time;
    _mana = &mana;
}

// Does nothing while a line is stretched: a second pass would store the slowed speed as the one to
// go back to.
void SpellItemWSController::SetSpell(std::shared_ptr<SpellDefinition> spell, Vec2 sourcePoint) {
    if (isLineActive) {
        return;
    }
    _isSpellCastAble = false;
    // Has to be read before the slowdown and before ShowLine, whose NormalPace divides it by
    // _bulletTime. A game at speed 1 slowed to 0.2 gives 5, and 5 times 0.2 is the old pace again.
    _orginalTimeScale = TimeScale::Scale();
    TimeScale::SetScale(_bulletTime);
    _currentSpell = std::move(spell);

    ShowIndicator();
    SoundManager::TryPlay("Cast");
    ShowLine(sourcePoint);

    AnalyticsEventManager::AddData("Spell_Start", WallClock::Now());
    AnalyticsEventManager::AddData("Spell_Status", CheckSpellAvailablity());
}

void SpellItemWSController::ShowIndicator() {
    // Each spell id gets one indicator, made at its first drag and only hidden afterwards; the
    // lookup itself adds the empty entry that is filled here.
    Ref<IndicatorItemController>& indicator = indicatorDictionary[_currentSpell->Id];
    if (!indicator) {
        indicator = Instantiate(_currentSpell->indicatorPrefab, GetObject(), AimPoint());
        indicator->GetObject()->SetLocalScale(Vec2(_currentSpell->SpellRange));
    }
    indicator->GetObject()->SetActive(true);
    _indicatorTransform = indicator;
}

void SpellItemWSController::ShowLine(Vec2 sourcePoint) {
    emptyTransform->SetPosition(sourcePoint);
    _spellLineEffect->GetObject()->SetActive(true);
    _spellLineEffect->points = {sourcePoint, sourcePoint};
    _lineMaterial->_phase_control = 0;
    _lineMaterial->_Fire_Speed_Scale = NormalPace();

    ballEffect->Clear();
    ballEffect->Play("ball_animation_v02", Repeat::Loop);
    ballEffect->timeScale = NormalPace();
    ballEffect->GetObject()->SetActive(true);
    ballEffect->GetObject()->SetRotation(0);
    isLineActive = true;
}

void SpellItemWSController::ExecuteSpellDrag() {
    const Vec2 finger = GetObject()->Position();
    ballEffect->GetObject()->SetPosition(Camera::Main()->WorldToScreen(finger));
    if (isLineActive) {
        std::vector<Vec2>& points = _spellLineEffect->points;
        emptyTransform->SetPosition(points[0]);
        // Measures to the end point of the previous call, as the finger's place is stored below.
        // With a limit of 4, a line of 3 gives 0.75 and one of 4 gives 1, which snaps it.
        const float ratio = glm::distance(points[0], points[1]) / _maxLineDistance;
        _lineMaterial->_phase_control = ratio;
        points[1] = finger;
        if (ratio >= 1) {
            StopSpellLine();
        }
    }
    // Goes on after the line has snapped, so the spell can still be aimed and cast.
    _isSpellCastAble = _currentSpell->SpellIndicatorStrategy->Execute(
        CheckSpellAvailablity(), AimPoint(), *_indicatorTransform, _currentSpell->actorIndicatorPrefab);
}

void SpellItemWSController::StopSpellLine() {
    if (!std::exchange(isLineActive, false)) {
        return;
    }
    const std::vector<Vec2>& points = _spellLineEffect->points;
    // Taken now because the steps of the snap overwrite the points.
    const float alongLine = AngleOf(points[1] - points[0]) - 90;
    // The start moves to where the finger was at the snap, while each step draws the line's end
    // where the finger is by then.
    _lineSnap = Tweens::Move(emptyTransform, points[1], LineSnapSeconds).SetEase(Ease::InCubic);
    _lineSnap.OnUpdate(this, [this](float /*share*/) {
        _spellLineEffect->points = {emptyTransform->Position(), GetObject()->Position()};
    });
    _lineSnap.OnComplete(this, [this, alongLine] {
        _spellLineEffect->GetObject()->SetActive(false);
        ballEffect->GetObject()->SetRotation(alongLine);
        ballEffect->Play("ball_animation_v01");
        ballEffect->timeScale = NormalPace();
    });
}

void SpellItemWSController::StopDrag() {
    _currentSpell->SpellIndicatorStrategy->ClearIndicator();
    std::string message;
    // Cast hands the indicator to the effect, so HideDrag comes after it.
    if (_isSpellCastAble) {
        Cast();
    } else {
        message = Refuse();
    }
    HideDrag();
    AnalyticsEventManager::CastSpell(*_currentSpell, _isSpellCastAble, message);
    TimeScale::SetScale(_orginalTimeScale);
}

void SpellItemWSController::Cast() {
    SpellDefinition& spell = *_currentSpell;
    PlayCastSound();
    spell.SpellEffectStrategy->Execute(*_indicatorTransform);
    _mana->SpendMana(spell.ManaCost);
    // Subscribed before the cooldown starts, so that its end can't be missed. The handler keeps
    // the spell itself, as _currentSpell may be another one by then.
    spell.SpellReady.Subscribe(this, [this, &spell] { OnSpellReady(spell); });
    spell.StartCooldown();
}

// The order of the tests decides the message: a spell that is both cooling down and too dear is
// reported as cooling down. One that passes both is reported as badly placed.
std::string SpellItemWSController::Refuse() const {
    std::string message;
    if (!_currentSpell->IsAvailable()) {
        message = "Büyü yenileniyor...";
    } else if (!_mana->IsManaEnough(_currentSpell->ManaCost)) {
        message = "Enerjin yeterli değil!";
        SoundManager::TryPlay("NoMana");
    } else {
        message = "Büyü yanlış yerleştirildi!";
        SoundManager::TryPlay("SpellFizzle");
    }
    CoreMessageView::Instance()->PlayMessage(message);
    return message;
}

void SpellItemWSController::ResetSpell() {
    if (!_currentSpell) {
        return;
    }
    // The ball tells whether a drag is on, so it is read before HideDrag hides it.
    const bool wasDragging = ballEffect->GetObject()->IsActiveSelf();
    _currentSpell->SpellIndicatorStrategy->ClearIndicator();
    HideDrag();
    // A speed that was set since the press, as the result screen's is, stays.
    if (wasDragging && _orginalTimeScale != 0 && TimeScale::Scale() == _bulletTime) {
        TimeScale::SetScale(_orginalTimeScale);
    }
}

void SpellItemWSController::HideDrag() {
    // Left running, the snap would take the next drag's line away.
    _lineSnap.Kill();
    _indicatorTransform->GetObject()->SetActive(false);
    _spellLineEffect->GetObject()->SetActive(false);
    ballEffect->GetObject()->SetActive(false);
    isLineActive = false;
}

void SpellItemWSController::PlayCastSound() const {
    if (const std::string* key = FindValue(spellTypeSoundKeyMap, _currentSpell->SpellType)) {
        SoundManager::TryPlay(*key);
    }
}

void SpellItemWSController::OnSpellReady(SpellDefinition& spell) {
    if (CanCast(spell)) {
        SoundManager::TryPlay("SpellReady");
    }
    // Cast subscribes anew each time, so the handler is dropped after one use and doesn't pile up.
    spell.SpellReady.Unsubscribe(this);
}

bool SpellItemWSController::CanCast(const SpellDefinition& spell) const {
    return spell.IsAvailable() && _mana->IsManaEnough(spell.ManaCost);
}

} // namespace Tarnwick::Brennova
