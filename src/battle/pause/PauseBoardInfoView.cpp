/*
 * Fills two lists from templates when the view is enabled: one item for each selected character
 * with its count on the board, and one for each picked boost. Disabling destroys the items again,
 * so that the next enabling does not add to old ones.
 */
#include "battle/pause/PauseBoardInfoView.h"

#include <algorithm>

#include "battle/boosts/RoguelikeManager.h"

namespace Tarnwick::Brennova::Core::UI {

void PauseBoardInfoView::Describe(Fields& fields) {
    fields("charRepo", charRepo)("roguelikeManager", roguelikeManager);
    fields("charItemTemplate", charItemTemplate)("skillItemTemplate", skillItemTemplate);
    fields("charContainer", charContainer)("skillContainer", skillContainer);
}

void PauseBoardInfoView::OnEnable() {
    // Without a bound character manager there is nothing to count, and both lists stay empty.
    if (charManager) {
        PopulateCharCountInfo();
        PopulateSkillInfo();
    }
}

void PauseBoardInfoView::OnDisable() {
    EmptyContainer(charContainer);
    EmptyContainer(skillContainer);
}

void PauseBoardInfoView::PopulateCharCountInfo() {
    for (const auto& status : charRepo->GetCharacterStatuses()) {
        if (!status.IsSelected) {
            continue;
        }
        // Fighters are matched by character type alone. A selected character with none on the
        // board still gets its item, with a count of 0.
        const auto count = std::ranges::count_if(charManager->Characters(), [&](const auto& fighter) {
            return fighter->GetCharacterModel().CharacterType == status.Id;
        });
        const Sprite portrait = charRepo->GetCharacterModel(status.Id, 1)->Sprite;
        Instantiate(charItemTemplate, charContainer)->Bind(portrait, static_cast<int>(count));
    }
}

void PauseBoardInfoView::PopulateSkillInfo() {
    for (const Sprite icon : roguelikeManager->SelectedSkillIcons()) {
        Instantiate(skillItemTemplate, skillContainer)->Bind(icon);
    }
}

void PauseBoardInfoView::EmptyContainer(Ref<Object> container) {
    for (const Ref<Object>& item : container->Children()) {
        item->Destroy();
    }
}

} // namespace Tarnwick::Brennova::Core::UI
