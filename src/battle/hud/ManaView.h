#pragma once

#include "battle/mana/ManaController.h"
#include "core/view/ViewBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The mana as a number and two bars: one up to the soft cap, and one for what mastery has added beyond it.
class ManaView final : public Core::UI::ViewBase {
public:
    void Bind(ManaController& context);

    void Describe(Fields& fields) override { fields("_text", _text)("_fill", _fill)("_mastery", _mastery); }

private:
    void OnValueChanged(float mana);

    Ref<Label> _text;
    Ref<Image> _fill;
    Ref<Image> _mastery;
    Ref<ManaController> _context;
};

} // namespace Tarnwick::Brennova::Stage::UI
