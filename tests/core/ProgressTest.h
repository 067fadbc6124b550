#pragma once

#include <nlohmann/json.hpp>

#include "core/commander/CommanderRepo.h"
#include "core/level/LevelRepoSO.h"
#include "core/player/PlayerRepositorySO.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace Tarnwick::Brennova {

/// The game's own repositories, and their files.
class ProgressTest : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    static auto& WalletRepo() { return LoadAsset<Main::Wallet::WalletRepositorySO>("player/wallet"); }
    static auto& Players() { return LoadAsset<Player::PlayerRepositorySO>("player/progression"); }
    static auto& Levels() { return LoadAsset<Level::Data::LevelRepoSO>("levels/repo"); }
    static auto& Commanders() { return LoadAsset<Commander::Data::CommanderRepo>("commanders/repo"); }

    static float Balance(const std::string& id) { return WalletRepo().Entity().GetCurrency(id).Value(); }
    static void SetBalance(const std::string& id, float value) {
        WalletRepo().Entity().GetCurrency(id).SetValue(value);
    }

    /// Writes a save file as another program would, leaving the game's own backup as it was.
    static void Put(const std::string& file, const std::string& text) { Files::Write(LocalData::FilePath(file), text); }
    static Json Saved(const std::string& file) { return Json::parse(LocalData::ReadText(file)); }
};

} // namespace Tarnwick::Brennova
