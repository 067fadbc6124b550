#pragma once

#include "battle/pause/PauseItemViews.h"
#include "battle/stage/CharacterManager.h"

namespace Tarnwick::Brennova {
class RoguelikeManager;
}

namespace Tarnwick::Brennova::Core::UI {

/// The pause screen's lists of the team and of the boosts, built each time it is enabled.
class PauseBoardInfoView final : public Component {
public:
    void Bind(Stage::CharacterManager& placedFighters) { charManager = &placedFighters; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void PopulateCharCountInfo();
    void PopulateSkillInfo();
    static void EmptyContainer(Ref<Object> container);

    Character::Repo::CharacterRepo* charRepo = nullptr;
    Ref<RoguelikeManager> roguelikeManager;
    Template<PauseCharItemView> charItemTemplate;
    Template<PauseSkillItemView> skillItemTemplate;
    Ref<Object> charContainer;
    Ref<Object> skillContainer;
    Ref<Stage::CharacterManager> charManager;
};

} // namespace Tarnwick::Brennova::Core::UI
