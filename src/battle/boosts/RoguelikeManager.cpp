/*
 * Connects the pick screen to the deck. When the screen opens, ShowRoguelikeOptions draws from the
 * deck and hands the options to the view; when a card is chosen, ProgressSelectedOption hides the
 * screen and has the deck apply it. Both handlers use the deck directly, so the screen may open
 * only once OnStart has built it.
 */
#include "battle/boosts/RoguelikeManager.h"

namespace Tarnwick::Brennova {

void RoguelikeManager::Describe(Fields& fields) {
    fields("_config", _config)("_rogueLikeView", _rogueLikeView)("_consistentData", _consistentData);
}

void RoguelikeManager::OnStart() {
    _rogueLikeView->Init();
    _rogueLikeView->OptionSelected.Subscribe(this, &RoguelikeManager::ProgressSelectedOption);
    _rogueLikeView->RoguelikeEnabled.Subscribe(this, &RoguelikeManager::ShowRoguelikeOptions);
    // Not on creation: only now has everyone written to the blackboard.
    _rogueLikeDeck.emplace(*_config, *_consistentData);
}

void RoguelikeManager::ShowRoguelikeOptions() {
    const std::vector<RogueLikeOption> options = _rogueLikeDeck->GetOptions(_config->RandomOptionCount);
    if (options.empty()) {
        _rogueLikeView->GetObject()->SetActive(false);
        // No card will be clicked, so the end must be raised here; after a real pick the view
        // raises it itself.
        _rogueLikeView->RoguelikeEnd.Raise();
    } else {
        _rogueLikeView->ShowOptions(options);
    }
}

void RoguelikeManager::ProgressSelectedOption(RogueLikeOption option) {
    _rogueLikeView->GetObject()->SetActive(false);
    _rogueLikeDeck->ExecuteSelectedOption(option);
}

std::vector<Sprite> RoguelikeManager::SelectedSkillIcons() const {
    std::vector<Sprite> icons;
    // Before OnStart there is no deck, and the result is empty. A boost picked twice contributes
    // its icon twice.
    if (_rogueLikeDeck) {
        for (const RogueLikeOption& option : _rogueLikeDeck->SelectedList()) {
            icons.push_back(option->Icon);
        }
    }
    return icons;
}

} // namespace Tarnwick::Brennova
