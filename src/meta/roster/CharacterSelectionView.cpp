/*
 * Lets the player put a candidate into the team in place of a member. Bind lays out the
 * candidate's card and one card for each team member, and a tap on a member starts the swap. The
 * swap is written to the repository and saved before the cards move, so the animation only
 * illustrates what is already stored. When it ends, the picker closes and the roster is shown
 * again, which rebuilds its lists from the new state.
 */
#include "meta/roster/CharacterSelectionView.h"

#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/animation/Tweens.h"
#include "engine/platform/Files.h"
#include "meta/roster/RosterView.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

constexpr float SwapSeconds = 0.5f;
constexpr float PauseAfterSwap = 0.25f;

/// Takes a card to the place and the size of another.
Tween FlyTo(Ref<Object> card, Ref<Object> other) {
    // Converts the other card's overall scale into a local scale under this card's present parent.
    // With a local scale of 1, an overall scale of 0.5 and a target of 0.8, the result is 1 * 0.8
    // / 0.5 = 1.6.
    const Vec2 scale = card->LocalScale() * other->Scale() / card->Scale();
    return Sequence::Create(card)
        .Append(Tweens::Move(card, other->Position(), SwapSeconds).SetEase(Ease::InOutCubic))
        .Join(Tweens::Scale(card, scale, SwapSeconds).SetEase(Ease::InOutCubic));
}

} // namespace

void CharacterSelectionView::OnCreate() {
    CloseButton->Clicked.Subscribe(this, [] { SoundManager::TryPlay("ButtonClick"); });
}

void CharacterSelectionView::OnEnable() {
    CloseButton->Clicked.Subscribe(this, &CharacterSelectionView::OnCloseButtonClosed);
}

void CharacterSelectionView::OnDisable() {
    // Names the method, so that the click sound subscribed for the same owner in OnCreate stays in
    // place.
    CloseButton->Clicked.Unsubscribe(this, &CharacterSelectionView::OnCloseButtonClosed);
    // Its end would bring the roster back, over whatever the player has gone on to.
    _swap.Kill();
}

void CharacterSelectionView::Bind(const std::string& id) {
    CreateSelected(id);
    CreateTeam();
}

Ref<CharacterView> CharacterSelectionView::Create(Ref<Object> parent, const CharacterStatus& status) {
    return CreateCard(Template, parent, status);
}

void CharacterSelectionView::CreateSelected(const std::string& id) {
    BindCharacterView(Selected, _characterRepo->GetCharacterStatus(id));
    const Ref<Object> card = Selected->GetObject();
    // The same card object serves each opening, and an earlier swap left it moved and rescaled.
    // Parent, position and scale are therefore all reset here.
    card->SetParent(SelectedSlot);
    card->SetAnchoredPosition(Vec2(0));
    card->SetLocalScale(Vec2(1));
}

void CharacterSelectionView::CreateTeam() {
    Stage::SceneObjectExtension::Destroy(_selectedItems);
    _slotMap = SlotsById(*_characterRepo);
    for (const CharacterStatus& member : TeamInSlotOrder(*_characterRepo, Character::Repo::CharacterRepo::TeamSize)) {
        // The number of cards made so far picks the next place, which relies on the list being
        // empty after Destroy. Places are filled without gaps: members with saved slots 0, 2 and 3
        // appear in places 0, 1 and 2, while _slotMap keeps the saved numbers for the swap.
        const Ref<CharacterView> card = Create(Slots.at(_selectedItems.size()), member);
        SelectionOf(card)->onSelect.Subscribe(this, &CharacterSelectionView::OnSelect);
        card->SetIsShaking(true);
        _selectedItems.push_back(card);
    }
}

void CharacterSelectionView::OnSelect(Ref<CharacterView> view) {
    // A second tap during the animation would swap again with cards that are already on their way.
    if (_swap.IsAlive()) {
        return;
    }
    Swap(view, Selected, [this] {
        SoundManager::TryPlay("Slot-Unslot");
        OnCloseButtonClosed();
    });
}

void CharacterSelectionView::Swap(Ref<CharacterView> from, Ref<CharacterView> to, std::function<void()> onComplete) {
    // Looked up before anything changes. The member needs a saved slot, since at() throws for an
    // id that is not in the map.
    const int slot = _slotMap.at(from->Id());
    SelectionOf(from)->Remove();
    _characterRepo->GetCharacterStatus(from->Id()).IsSelected = false;
    _characterRepo->GetCharacterStatus(to->Id()).IsSelected = true;
    _characterRepo->SetSlotIndex(slot, to->Id());
    // Lives until the function returns, so both saves fall within its scope: the selection flags
    // and the slot numbers belong to one change.
    const Files::Together oneSave;
    _characterRepo->Save();
    _characterRepo->SaveSlotIndicies();

    const Ref<Object> leaving = from->GetObject();
    const Ref<Object> joining = to->GetObject();
    // Both flights run side by side for 0.5 s and the pause adds 0.25 s, so the end comes after
    // 0.75 s. The member's place is captured now, before its card starts to move.
    _swap = Sequence::Create(this)
                .Append(FlyTo(leaving, joining))
                .Join(FlyTo(joining, leaving))
                .AppendInterval(PauseAfterSwap)
                .OnComplete(this, [leaving, joining, place = leaving->Position(), onComplete] {
                    joining->SetPosition(place);
                    leaving->SetParent(joining->Parent());
                    onComplete();
                });
}

void CharacterSelectionView::OnCloseButtonClosed() {
    Show(false);
    MenuView<RosterView>()->Show(true);
}

void CharacterSelectionView::Describe(Fields& fields) {
    CardScreen::Describe(fields);
    fields("Selected", Selected)("CloseButton", CloseButton)("Template", Template);
    fields("SelectedSlot", SelectedSlot)("Slots", Slots);
}

} // namespace Tarnwick::Brennova::Main::UI
