#pragma once

#include <map>
#include <memory>

#include "core/commander/CommanderDefinition.h"
#include "core/commander/CommanderStatus.h"
#include "core/wallet/WalletRepositorySO.h"

namespace Tarnwick::Brennova::Commander::Data {

/// The commanders, what the player has made of them, and which one goes to battle.
class CommanderRepo final : public Asset {
public:
    const std::string& UpgradeCostCurrencyId() const { return _upgradeCostCurrencyId; }
    /// The first unlocked commander stands in for one that the content lacks.
    const std::string& CurrentlyAssignedCommanderId();

    const std::map<std::string, CommanderDefinition*>& CommanderIdDefinitionMap();
    const std::map<std::string, CommanderStatus*>& CommanderIdStatusMap();
    const std::vector<CommanderDefinition*>& GetAllCommanderDefinitions() const { return _commanderDefinitions; }

    /// An unknown id is logged, and gives null.
    CommanderDefinition* GetCommanderDefinition(const std::string& id);
    /// The live record. An unknown id is logged, and gives a locked status that is not stored.
    CommanderStatus& GetCommanderStatus(const std::string& id);
    /// An unknown id throws.
    std::shared_ptr<CommanderModel> GetCommanderModel(const std::string& id, int level);

    /// Whether the commander is known, still locked, and its shards pay the unlock.
    bool CanUnlockCommander(const std::string& id);
    /// Pays in shards and saves; false, with nothing spent, when it cannot be done.
    bool TryUnlockCommander(const std::string& id);
    /// Pays in Gold and shards and saves; false, with nothing spent, when it cannot be done.
    bool TryLevelUpCommander(const std::string& id);
    /// Saves at once.
    void SetSelectedCommander(const std::string& id);

    void Save() { _statusRepo.Save(); }
    void Load();

    void Describe(Fields& fields) override;

private:
    CommanderDefinition* FindDefinition(const std::string& id);
    bool HasShards(const std::string& id, int cost);
    /// Holds what the file says to what the content allows: levels that have rows, an unlocked commander in command.
    void RepairStatuses();
    void LogStandIns();

    Main::Wallet::WalletRepositorySO* walletRepo = nullptr;
    std::vector<CommanderDefinition*> _commanderDefinitions;
    std::string _upgradeCostCurrencyId = Main::Wallet::GoldId;
    CommanderStatusRepo _statusRepo;
    std::map<std::string, CommanderDefinition*> _commanderIdDefinitionMap;
    std::map<std::string, CommanderStatus*> _commanderIdStatusMap;
    CommanderStatus _unstoredStatus;
};

} // namespace Tarnwick::Brennova::Commander::Data
