#pragma once

#include "core/view/PortraitBackdrop.h"
#include "core/view/ViewBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "meta/cards/CharacterFrameStyle.h"
#include "units/data/CharacterModel.h"
#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Main::UI {

/// The face of a fighter's card: portrait, frame and name. It shows what it was last bound to, and never refreshes.
class CharacterView final : public Core::UI::ViewBase {
public:
    Ref<Image> Frame;
    Ref<Image> Portrait;
    CharacterFrameStyleSO* Style = nullptr;
    // Optional.
    Ref<PortraitBackdrop> Backdrop;
    Ref<Label> NameText;
    Ref<Engine::Animator> Animator;

    const std::string& Id() const { return _status.Id; }
    bool IsShaking() const { return _isShaking; }
    void SetIsShaking(bool value);

    void Bind(const CharacterStatus& status, std::shared_ptr<CharacterModel> model);
    void Init();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { SetIsShaking(_isShaking); }

    bool _isShaking = false;
    CharacterStatus _status;
    std::shared_ptr<CharacterModel> _model;
};

} // namespace Tarnwick::Brennova::Main::UI
