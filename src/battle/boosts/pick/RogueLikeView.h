#pragma once

#include "battle/boosts/pick/RoguelikeItemView.h"
#include "core/view/ViewBase.h"

namespace Tarnwick::Brennova {

/// The screen on which the player picks a boost between two waves.
class RogueLikeView final : public Core::UI::ViewBase {
public:
    /// It has opened, and wants options.
    Event<> RoguelikeEnabled;
    Event<RogueLikeOption> OptionSelected;
    /// The pick has been applied, or skipped.
    Event<> RoguelikeEnd;

    void Init();
    /// Copies the first card when there are too few.
    void ShowOptions(const std::vector<RogueLikeOption>& options);

    void Describe(Fields& fields) override { fields("itemViewList", itemViewList); }

private:
    void OnEnable() override { RoguelikeEnabled.Raise(); }

    void CreateOption();
    void ProgressSelectedOption(RogueLikeOption option);

    std::vector<Ref<RoguelikeItemView>> itemViewList;
};

} // namespace Tarnwick::Brennova
