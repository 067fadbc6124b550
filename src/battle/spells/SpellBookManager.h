#pragma once

#include <memory>
#include <vector>

#include "battle/spells/SpellDescView.h"
#include "battle/spells/SpellItemUIController.h"
#include "battle/spells/SpellItemWSController.h"
#include "core/commander/CommanderRepo.h"

namespace Tarnwick::Brennova {

namespace Stage {
class GameManager;
}

/// Fills the slots with the spells of the assigned commander, and leads a drag from the press to the release.
class SpellBookManager final : public Component {
public:
    void SpellSelected(std::shared_ptr<SpellDefinition> selectedSpell, Vec2 sourcePosition);
    void DragSpell();
    void ReleaseSpell();
    /// Cancels a drag, and takes the description away.
    void ResetSpell();
    void OpenSpellDescPanel(bool isDescActive) { _spellDescPanel->GetObject()->SetActive(isDescActive); }

    float BulletTime() const { return _spellBookBulletTime; }
    /// Changes only how soon the description opens: the speed of a drag is fixed when the book is created.
    void SetBulletTime(float bulletTime) { _spellBookBulletTime = bulletTime; }

    /// Puts the spell into that place of the book, which must exist. Gives the spell that had its id before, or null.
    SpellDefinitionSO* InjectSpell(SpellDefinitionSO* spell, int index);
    /// -1 when the book has no such spell.
    int GetIndexOfSpell(const std::string& id) const;

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitSlot(std::size_t index);
    void ReleaseSlot();
    void OpenSpellDescPanelAfter(float seconds, bool isDescActive);

    Commander::Data::CommanderRepo* _commanderRepo = nullptr;
    std::vector<Ref<SpellItemUIController>> _spellBookItemList;
    Ref<SpellItemWSController> _currentSpellWS;
    /// The game speed during a drag, and also the game seconds after which the description opens.
    float _spellBookBulletTime = 0;
    Ref<Stage::GameManager> _gameManager;
    Ref<SpellDescView> _spellDescPanel;

    /// Kept for the analytics, which only refer to it.
    std::shared_ptr<Commander::Data::CommanderModel> _commander;
    std::vector<SpellDefinitionSO*> _spellBook;
    Tween _descriptionWait;
    bool _isDragStarted = false;
};

} // namespace Tarnwick::Brennova
