#pragma once

#include <string>

#include "core/view/ViewBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Stage::UI {

/// The level's title, with which the battle and its music begin.
class LevelEntryView final : public Core::UI::ViewBase {
public:
    /// The title has faded away.
    Event<> OnFinished;

    void Bind(const std::string& levelTitle) { titleText->text = levelTitle; }

    void Describe(Fields& fields) override;

private:
    void OnShow(bool value) override;

    /// The whole banner's game time, the fade included.
    float duration = 0;
    float fadeOutDuration = 0;
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<Label> titleText;
};

} // namespace Tarnwick::Brennova::Stage::UI
