#pragma once

#include <optional>

#include "battle/boosts/pick/RogueLikeView.h"

namespace Tarnwick::Brennova {

/// Owns a battle's deck of boosts: deals to the pick screen when it opens, and applies what is picked.
class RoguelikeManager final : public Component {
public:
    /// In pick order.
    std::vector<Sprite> SelectedSkillIcons() const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    void ShowRoguelikeOptions();
    void ProgressSelectedOption(RogueLikeOption option);

    RogueLikeConfigSO* _config = nullptr;
    Ref<RogueLikeView> _rogueLikeView;
    StrategyConsistentData* _consistentData = nullptr;
    std::optional<RogueLikeDeck> _rogueLikeDeck;
};

} // namespace Tarnwick::Brennova
