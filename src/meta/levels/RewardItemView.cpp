/*
 * Runs the button of one chest on the milestone bar. Bind must come before anyone subscribes to
 * OnTap, since it clears that event; a tap then plays the sound first and raises OnTap after it.
 */
#include "meta/levels/RewardItemView.h"

#include "core/sound/SoundManager.h"

namespace Tarnwick::Brennova::Main::UI {

void RewardItemView::OnEnable() {
    // The animation is chosen from the button's state at this moment, so SetInteractable has to
    // come before the item is enabled.
    animator->SetTrigger(RewardButton->interactable ? interactableAnimTrigger : notInteractableAnimTrigger);
}

void RewardItemView::Bind(const Level::Data::RewardInfo& info) {
    milestoneText->text = std::to_string(info.WaveId);
    OnTap.Clear();
    RewardButton->Clicked.Clear();
    RewardButton->Clicked.Subscribe(this, [this] {
        SoundManager::TryPlay("ChestClaim");
        OnTap.Raise();
    });
}

void RewardItemView::SetAsLast() {
    Seperator->GetObject()->SetActive(false);
    milestoneText->GetObject()->SetActive(false);
    for (const Ref<Object>& part : {GetObject(), RewardImage->GetObject()}) {
        RectLayout layout = RectLayout::Stretch();
        // Stretching would replace the horizontal pivot too, so the part's own is carried over.
        layout.pivot.x = part->Layout().pivot.x;
        part->SetLayout(layout);
        part->SetAnchoredPosition(Vec2(0));
    }
}

void RewardItemView::Describe(Fields& fields) {
    fields("milestoneText", milestoneText)("Seperator", Seperator);
    fields("RewardButton", RewardButton)("RewardImage", RewardImage)("animator", animator);
    fields("interactableAnimTrigger", interactableAnimTrigger);
    fields("notInteractableAnimTrigger", notInteractableAnimTrigger);
}

} // namespace Tarnwick::Brennova::Main::UI
