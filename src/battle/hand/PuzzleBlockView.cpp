/*
 * Puts a card's cost and picture on its face and switches the face between affordable and too
 * dear. A change of state first swaps the sprites of the images below the object and then starts
 * the clip that goes with the new state.
 */
#include "battle/hand/PuzzleBlockView.h"

#include "engine/animation/ClipPlayer.h"

namespace Tarnwick::Brennova {

void PuzzleBlockView::Describe(Fields& fields) {
    fields("_manaCostText", _manaCostText)("_characterImage", _characterImage)("_backdrop", _backdrop);
}

// The sprite is shown as given, in its plain form, until the next call that greys or resets the
// card.
void PuzzleBlockView::UpdatePuzzleBlockView(float manaCost, Sprite sprite) {
    _manaCostText->SetText(fmt::format("{}", manaCost));
    _characterImage->sprite = sprite;
    _backdrop->Match(sprite);
}

void PuzzleBlockView::NotEnoughMana() {
    SetGreyed(true);
    Restart("NotEnoughMana");
}

void PuzzleBlockView::BlockReset() {
    SetGreyed(false);
    Restart("ResetBlock");
}

// The player is looked up each time, since the first cards are dealt before the hand has ever been shown.
void PuzzleBlockView::Restart(const std::string& clip) {
    if (const auto player = GetObject()->Get<ClipPlayer>()) {
        player->Stop();
        player->Play(clip);
    }
}

// The suffix is taken off before it is put on, so greying `x_grey` again looks for `x_grey` and
// not for `x_grey_grey`. Where no variant is found, the image keeps the sprite it has.
void PuzzleBlockView::SetGreyed(bool isGreyed) {
    constexpr std::string_view Suffix = "_grey";
    for (const Ref<Image>& image : GetObject()->GetAllBelow<Image>(Hidden::Include)) {
        std::string_view name = image->sprite.Name();
        if (name.ends_with(Suffix)) {
            name.remove_suffix(Suffix.size());
        }
        if (const Sprite variant = Sprite::Find(fmt::format("{}{}", name, isGreyed ? Suffix : ""))) {
            image->sprite = variant;
        }
    }
}

} // namespace Tarnwick::Brennova
