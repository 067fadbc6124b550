#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Core::UI {

/// One fighter of the team, and how many of it stand on the board.
class PauseCharItemView final : public Component {
public:
    void Bind(Sprite iconSprite, int count) {
        charIcon->sprite = iconSprite;
        countText->text = std::to_string(count);
    }

    void Describe(Fields& fields) override { fields("charIcon", charIcon)("countText", countText); }

private:
    Ref<Image> charIcon;
    Ref<Label> countText;
};

/// One boost that has been picked.
class PauseSkillItemView final : public Component {
public:
    void Bind(Sprite sprite) { icon->sprite = sprite; }

    void Describe(Fields& fields) override { fields("icon", icon); }

private:
    Ref<Image> icon;
};

} // namespace Tarnwick::Brennova::Core::UI
