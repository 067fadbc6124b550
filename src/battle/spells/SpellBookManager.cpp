/*
 * Fills a row of slots from the assigned commander's spells and leads one drag at a time across
 * the battlefield. A slot's event starts the drag, each update moves it until the touch ends, and
 * a release or a reset closes it. The book and the slots share their indices, so a place found by
 * spell id serves both. The description opens and closes through a single delayed callback, in
 * which a newer request replaces the older one.
 */
#include "battle/spells/SpellBookManager.h"

#include <algorithm>

#include "battle/hand/InputManager.h"
#include "battle/stage/GameManager.h"
#include "core/analytics/AnalyticsEventManager.h"

namespace Tarnwick::Brennova {

namespace {

// Counted from the release; a new drag or a reset within this time cancels the closing that is
// due.
constexpr float DescriptionLingerSeconds = 0.5f;

} // namespace

void SpellBookManager::Describe(Fields& fields) {
    fields("_commanderRepo", _commanderRepo)("_gameManager", _gameManager);
    fields("_spellBookItemList", _spellBookItemList)("_spellDescPanel", _spellDescPanel);
    fields("_currentSpellWS", _currentSpellWS)("_spellBookBulletTime", _spellBookBulletTime);
}

void SpellBookManager::Check() const {
    if (!_commanderRepo || _spellBookBulletTime <= 0) {
        throw std::invalid_argument("it needs a _commanderRepo, and a _spellBookBulletTime above 0");
    }
    // Every level of every commander is compared, because OnCreate gives each spell a slot by
    // index without testing the bound. With 4 slots, a level with 4 spells passes and one with 5
    // throws.
    for (const auto* commander : _commanderRepo->GetAllCommanderDefinitions()) {
        for (const auto& row : commander->LevelData()) {
            if (row.Spells().size() > _spellBookItemList.size()) {
                throw std::invalid_argument(fmt::format("{} has {} spells at level {}, but there are only {} slots",
                                                        commander->Id(), row.Spells().size(), row.Level(),
                                                        _spellBookItemList.size()));
            }
        }
    }
}

void SpellBookManager::OnCreate() {
    const std::string id = _commanderRepo->CurrentlyAssignedCommanderId();
    _commander = _commanderRepo->GetCommanderModel(id, _commanderRepo->GetCommanderStatus(id).Level);
    AnalyticsEventManager::AddData("Commander", _commander);

    for (const auto& spell : _commander->Spells()) {
        // The spell has to be in the book first, since InitSlot reads it back by index.
        _spellBook.push_back(spell.Get());
        InitSlot(_spellBook.size() - 1);
    }
    // Slots without a spell are hidden: with 3 spells and 5 slots, those at 3 and 4.
    for (std::size_t surplus = _spellBook.size(); surplus < _spellBookItemList.size(); ++surplus) {
        _spellBookItemList[surplus]->GetObject()->SetActive(false);
    }
    _currentSpellWS->Init(_spellBookBulletTime, _gameManager->GetMana());
}

void SpellBookManager::InitSlot(std::size_t index) {
    SpellItemUIController& slot = *_spellBookItemList[index];
    // InjectSpell fills a slot again through this method, so the old subscription goes first and
    // one press does not count twice.
    slot.SpellSelected.Unsubscribe(this);
    slot.InitSpell(*_spellBook[index], _gameManager->GetMana());
    slot.SpellSelected.Subscribe(this, &SpellBookManager::SpellSelected);
}

void SpellBookManager::OnUpdate() {
    if (_isDragStarted) {
        // The drag moves before the touch is tested, so the release takes place at the finger's
        // latest position.
        DragSpell();
        if (Input::TouchEnded()) {
            ReleaseSpell();
        }
    }
}

void SpellBookManager::SpellSelected(std::shared_ptr<SpellDefinition> selectedSpell, Vec2 sourcePosition) {
    // The exchange sets the flag and returns its old value, so a second press during a drag leaves
    // the first spell in place.
    if (std::exchange(_isDragStarted, true)) {
        return;
    }
    _currentSpellWS->SetSpell(selectedSpell, sourcePosition);
    _spellDescPanel->UpdateDesc(selectedSpell->Name, selectedSpell->Desc, selectedSpell->ManaCost, selectedSpell->Icon);
    // A release before this wait is over replaces it, so a quick drag never opens the panel.
    OpenSpellDescPanelAfter(_spellBookBulletTime, true);
}

void SpellBookManager::DragSpell() {
    _currentSpellWS->GetObject()->SetPosition(InputManager::Instance()->GetMousePostion());
    _currentSpellWS->ExecuteSpellDrag();
}

void SpellBookManager::ReleaseSpell() {
    _isDragStarted = false;
    _currentSpellWS->StopDrag();
    ReleaseSlot();
    OpenSpellDescPanelAfter(DescriptionLingerSeconds, false);
}

void SpellBookManager::ResetSpell() {
    if (_currentSpellWS->SpellId().empty()) {
        return;
    }
    _isDragStarted = false;
    _currentSpellWS->ResetSpell();
    // A hidden slot does not hear the finger lift.
    ReleaseSlot();
    // A description still waiting to open would otherwise appear after the panel is hidden below.
    _descriptionWait.Kill();
    OpenSpellDescPanel(false);
}

void SpellBookManager::ReleaseSlot() {
    // The index is negative when the dragged spell has been replaced in the book by one with
    // another id; then no slot is touched.
    if (const int index = GetIndexOfSpell(_currentSpellWS->SpellId()); index >= 0) {
        _spellBookItemList[index]->StopSpellEffect();
    }
}

void SpellBookManager::OpenSpellDescPanelAfter(float seconds, bool isDescActive) {
    _descriptionWait.Kill();
    _descriptionWait = Sequence::Create(this).AppendInterval(seconds).AppendCallback(
        [this, isDescActive] { OpenSpellDescPanel(isDescActive); });
}

SpellDefinitionSO* SpellBookManager::InjectSpell(SpellDefinitionSO* spell, int index) {
    // The search comes before the write, or it could find the new spell itself. It goes by id and
    // not by index, so the result may come from another place than the one overwritten.
    const int namesake = GetIndexOfSpell(spell->Id);
    SpellDefinitionSO* before = namesake < 0 ? nullptr : _spellBook[namesake];
    // An index outside the book, a negative one included, throws here before anything has changed.
    _spellBook.at(index) = spell;
    InitSlot(index);
    return before;
}

// If two places hold the same id, the first one is given.
int SpellBookManager::GetIndexOfSpell(const std::string& id) const {
    const auto found = std::ranges::find(_spellBook, id, &SpellDefinitionSO::Id);
    return found == _spellBook.end() ? -1 : static_cast<int>(found - _spellBook.begin());
}

} // namespace Tarnwick::Brennova
