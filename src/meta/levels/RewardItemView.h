#pragma once

#include <string>

#include "core/level/LevelInfoSO.h"
#include "core/view/ViewBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Main::UI {

/// The chest button of one milestone.
class RewardItemView final : public Core::UI::ViewBase {
public:
    Ref<Image> Seperator;
    Ref<Button> RewardButton;
    Ref<Image> RewardImage;
    Event<> OnTap;

    /// Drops the listeners of an earlier milestone.
    void Bind(const Level::Data::RewardInfo& info);
    /// The level's last chest fills its container, and has neither tick mark nor number.
    void SetAsLast();
    void SetInteractable(bool value) { RewardButton->SetInteractable(value); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Label> milestoneText;
    Ref<Animator> animator;
    std::string interactableAnimTrigger;
    std::string notInteractableAnimTrigger;
};

} // namespace Tarnwick::Brennova::Main::UI
