#include "core/Register.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/runtime/StrategyConsistentData.h"
#include "core/wallet/WalletRepositorySO.h"

namespace Tarnwick::Brennova {

void RegisterCore(Engine::Registry& registry) {
    registry.Add<StrategyConsistentData, AnalyticsManager, Main::Wallet::WalletRepositorySO>();
}

} // namespace Tarnwick::Brennova
