#pragma once

#include <vector>

#include "units/data/CharacterRecords.h"

namespace Tarnwick::Brennova::Main::UI {

/// The marks on a fighter's card: new, in the team, ready for an upgrade.
class CharacterStatusView final : public Component {
public:
    std::vector<Ref<Object>> UpgradeIndicators;
    // Optional.
    Ref<Object> NewIndicator;
    Ref<Object> SelectedIndicator;

    const std::string& Id() const { return _status.Id; }

    void Bind(const CharacterStatus& status);
    void SetUpdatable(bool value);

    void Describe(Fields& fields) override;

private:
    CharacterStatus _status;
};

} // namespace Tarnwick::Brennova::Main::UI
