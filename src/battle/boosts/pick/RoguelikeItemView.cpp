/*
 * Fills one card from an option and reports that same option when its button is clicked.
 */
#include "battle/boosts/pick/RoguelikeItemView.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova {

void RoguelikeItemView::Describe(Fields& fields) {
    fields("_icon", _icon)("_portrait", _portrait)("_name", _name)("_desc", _desc)("button", button);
}

void RoguelikeItemView::OnCreate() {
    // Drops handlers that the button already has, so that a click runs this card's handler alone.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, &RoguelikeItemView::OnButtonClick);
}

void RoguelikeItemView::ShowOption(RogueLikeOption data) {
    // Kept because ExecuteOption raises this pointer, by which the deck recognises its entry.
    _data = std::move(data);
    _name->text = _data->Name;
    _desc->text = _data->Desc;
    _icon->sprite = _data->Icon;
    _portrait->sprite = _data->Portrait;
    _portrait->GetObject()->Parent()->SetActive(static_cast<bool>(_data->Portrait));
}

void RoguelikeItemView::OnButtonClick() {
    SoundManager::TryPlay("ButtonClick");
    ExecuteOption();
}

} // namespace Tarnwick::Brennova
