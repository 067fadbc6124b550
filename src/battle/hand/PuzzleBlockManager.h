#pragma once

#include "battle/hand/Deck.h"
#include "battle/hand/PuzzleBlockControllerUI.h"
#include "battle/mana/Mana.h"
#include "core/runtime/StrategyConsistentData.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {

namespace Stage {
class GameManager;
}

/// The hand: deals the team's cards three at a time, greys those that are too dear, and turns a placed one into
/// fighters. The GridManager does the dragging.
class PuzzleBlockManager final : public Component {
public:
    using Slots = std::vector<Ref<PuzzleBlockControllerUI>>;

    /// Something was done with the hand, so a hint is out of date.
    Event<> PuzzleBlockHintChanged;
    /// A card was picked up.
    Event<const BlockShape&> CurrentPuzzleBlockChanged;
    /// With the mana, whenever a refresh may have become affordable or too dear.
    Event<float> RefreshButtonIsActived;

    float RefreshCharacterCardManaCost() const { return _refreshCharacterCardManaCost; }
    Deck& GetDeck() { return _deck; }
    /// The slot that was picked up last; empty before the first.
    Ref<PuzzleBlockControllerUI> CurrentPuzzleBlock() const { return _currentPuzzleBlock; }
    /// The slots that are not used and whose cards the mana covers.
    Slots PlayableSlots() const;
    /// The cards of those slots.
    std::vector<CharacterCard> GetCurrentCharacterCardList() const;
    /// None for a type that is not in the team.
    Sprite GetCharacterSpriteByType(const std::string& type) const;

    /// Deals three new cards, if the mana covers the price. One that the player asked for is counted.
    void RefreshCharacterCards(float refreshManaCost, bool isAutomatic);

    void HideCurrentBlock();
    void ShowCurrentBlock();
    void CancelPlacement();
    void RotateCurrentBlock();
    /// One fighter of the current card, with the boosts that its type has gathered. It takes no cell and no mana.
    Ref<ICombatAgent> SpawnCharacterModel(Vec2 position);
    /// Copies the bonuses to damage, attack speed and range.
    static void AddModifierToSpawnedModel(CharacterModel& baseModel, CharacterModel& newModel);

    /// The index counts the playable slots, cheapest first.
    void ShowHintOnBlock(int characterIndex);
    void HintReset();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ManaCheck(_mana->CurrentMana()); }
    void OnStart() override { RefreshCharacterCards(0, true); }
    void OnDisable() override;

    void GatherTeam();
    Ref<CharacterModel> ModelOf(const std::string& type) const;
    void ManaCheck(float currentMana);
    void GetCurrentBlockController(Ref<PuzzleBlockControllerUI> slot);
    void BlockPlaced(const CharacterCard& card);
    bool CheckAllBlocksAvailability() const;
    void ReleaseUsedCards();

    float _refreshCharacterCardManaCost = 0;
    Character::Repo::CharacterRepo* _characterRepo = nullptr;
    Ref<Stage::GameManager> _gameManager;
    Slots _puzzleBlockList;
    Template<> _tileTemplate;
    Ref<Object> _characterContainer;
    PairList<AttackRangeType, Sprite> _rangeTypeSpritePairs;
    StrategyConsistentData* _roguelikeConsistenData = nullptr;

    Ref<PuzzleBlockControllerUI> _currentPuzzleBlock;
    /// The boosts find these on the blackboard, and raise their modifiers.
    std::vector<std::shared_ptr<CharacterModel>> _characterModelList;
    Deck _deck;
    Ref<Player::Mana> _mana;
    int _refreshButtonUsed = 0;
};

} // namespace Tarnwick::Brennova
