#pragma once

#include "battle/boosts/RogueLikeDeck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// One card of the pick screen.
class RoguelikeItemView final : public Component {
public:
    Event<RogueLikeOption> OptionSelected;

    void ShowOption(RogueLikeOption data);
    const RogueLikeData& Data() const { return *_data; }
    /// Picks the card, without a sound.
    void ExecuteOption() { OptionSelected.Raise(_data); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void OnButtonClick();

    Ref<Image> _icon;
    /// Its parent is its frame, which is hidden for a boost that concerns no one fighter.
    Ref<Image> _portrait;
    Ref<Label> _name;
    Ref<Label> _desc;
    Ref<Button> button;
    RogueLikeOption _data;
};

} // namespace Tarnwick::Brennova
