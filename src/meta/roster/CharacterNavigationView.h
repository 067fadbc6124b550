#pragma once

#include "engine/ui/Button.h"
#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Main::UI {

/// The buttons of the roster's overlay, which lead to the detail screen and to the slot picker.
class CharacterNavigationView final : public Component {
public:
    Ref<Button> InfoButton;
    /// Optional: stands in for InfoButton while the fighter has the cards for an upgrade.
    Ref<Button> UpdButton;
    Ref<Button> SelectButton;
    /// Stands in for SelectButton when the fighter is in the team.
    Ref<Object> NotAvailableIndicator;

    void Bind(const CharacterStatus& status);
    void SetUpdatable(bool value);
    void OnInfoButtonClicked();
    void OnSelectButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    CharacterStatus _status;
};

} // namespace Tarnwick::Brennova::Main::UI
