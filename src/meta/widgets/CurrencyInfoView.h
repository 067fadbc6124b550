#pragma once

#include <string>

#include "core/view/ViewBase.h"
#include "core/wallet/WalletRepositorySO.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Main::UI {

/// A label that follows one balance of the wallet while it is shown.
class CurrencyInfoView final : public Core::UI::ViewBase {
public:
    Ref<Label> InfoText;
    Wallet::WalletRepositorySO* WalletRepository = nullptr;
    std::string Id;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowValue(float value);

    Wallet::Currency* _contex = nullptr;
};

} // namespace Tarnwick::Brennova::Main::UI
