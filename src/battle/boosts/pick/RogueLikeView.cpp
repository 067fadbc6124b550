/*
 * Shows options on cards and passes the chosen one on. Init subscribes to the cards that exist at
 * the start, and CreateOption does the same for those added later.
 */
#include "battle/boosts/pick/RogueLikeView.h"

namespace Tarnwick::Brennova {

void RogueLikeView::Init() {
    for (const Ref<RoguelikeItemView>& card : itemViewList) {
        card->OptionSelected.Subscribe(this, &RogueLikeView::ProgressSelectedOption);
    }
}

void RogueLikeView::ShowOptions(const std::vector<RogueLikeOption>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The index grows by one, so one new card per step is enough.
        if (i == itemViewList.size()) {
            CreateOption();
        }
        itemViewList[i]->ShowOption(options[i]);
    }
}

void RogueLikeView::CreateOption() {
    // Needs at least one card in the list; at() throws otherwise.
    const Ref<Object> first = itemViewList.at(0)->GetObject();
    const auto card = Instantiate(first, first->Parent())->Get<RoguelikeItemView>();
    itemViewList.push_back(card);
    card->OptionSelected.Subscribe(this, &RogueLikeView::ProgressSelectedOption);
}

void RogueLikeView::ProgressSelectedOption(RogueLikeOption option) {
    // Raised first, so that the pick is handled before the end is announced.
    OptionSelected.Raise(option);
    RoguelikeEnd.Raise();
}

} // namespace Tarnwick::Brennova
