/*
 * Binds a label to the wallet currency named by Id from OnEnable to OnDisable.
 */
#include "meta/widgets/CurrencyInfoView.h"

#include <fmt/format.h>

namespace Tarnwick::Brennova::Main::UI {

void CurrencyInfoView::OnEnable() {
    _contex = &WalletRepository->Entity().GetCurrency(Id);
    _contex->PropertyChanged.Subscribe(this, &CurrencyInfoView::ShowValue);
    // The subscription brings only later changes, so the current balance is shown by hand.
    ShowValue(_contex->Value());
}

void CurrencyInfoView::OnDisable() {
    // Clearing the pointer makes a second disable, or one without an enable, do nothing.
    if (_contex) {
        std::exchange(_contex, nullptr)->PropertyChanged.Unsubscribe(this);
    }
}

void CurrencyInfoView::ShowValue(float value) {
    InfoText->SetText(fmt::format("{}", value));
}

void CurrencyInfoView::Describe(Fields& fields) {
    fields("InfoText", InfoText)("WalletRepository", WalletRepository)("Id", Id);
}

} // namespace Tarnwick::Brennova::Main::UI
