#pragma once

#include <string>
#include <vector>

#include "core/commander/CommanderDefinition.h"
#include "core/commander/CommanderStatus.h"

namespace Tarnwick::Brennova {
class SpellInfo;
}

namespace Tarnwick::Brennova::Main::UI {

/// One commander as the screen shows it. Its prices and spells are those of the level at which it was built.
class CommanderViewModel final : public Tracked {
public:
    /// The assigned commander.
    bool IsSelected = false;

    CommanderViewModel(const Commander::Data::CommanderDefinition& definition,
                       const Commander::Data::CommanderStatus& status);

    const std::string& Id() const { return _definition->Id(); }
    const std::string& Name() const { return _definition->Name(); }
    Sprite Visual() const { return _definition->UIVisual(); }
    Sprite UIBackground() const { return _definition->UIBackground(); }
    int UnlockShardCost() const { return _definition->UnlockShardCost(); }
    const Commander::Data::CommanderUpgradeCost& UpgradeCost() const { return _row->UpgradeCost(); }
    std::vector<const SpellInfo*> SpellInfos() const;

    int Level() const { return status->Level; }
    bool IsUnlocked() const { return status->IsUnlocked; }
    bool IsAtTopLevel() const { return !_definition->HasLevelAfter(Level()); }

    /// By level: below, at or above 0.
    int CompareTo(const CommanderViewModel& other) const { return Level() - other.Level(); }

private:
    const Commander::Data::CommanderDefinition* _definition;
    const Commander::Data::CommanderLevelData* _row;
    const Commander::Data::CommanderStatus* status;
};

} // namespace Tarnwick::Brennova::Main::UI
