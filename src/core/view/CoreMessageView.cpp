/*
 * Shows a message and starts a timer that ends in Hide. Each update also asks for untold storage
 * trouble, which replaces whatever message is showing.
 */
#include "core/view/CoreMessageView.h"

#include "engine/platform/Files.h"

namespace Tarnwick::Brennova {

void CoreMessageView::Describe(Fields& fields) {
    fields("_delay", _delay)("_message", _message)("_messageText", _messageText);
    fields("_storageTroubleText", _storageTroubleText);
}

void CoreMessageView::OnCreate() {
    ClaimInstance();
    _message->SetActive(false);
}

void CoreMessageView::OnUpdate() {
    if (Files::TakeStorageTroubleToTell()) {
        PlayMessage(_storageTroubleText);
    }
}

void CoreMessageView::PlayMessage(const std::string& message) {
    _messageText->text = message;
    _message->SetActive(true);
    // The earlier timer would otherwise cut this message short: with a delay of 2, messages at 0
    // and 1.5 would both go at 2, not 3.5.
    _hiding.Stop();
    _hiding = StartDelayed(Seconds(_delay), [this] { Hide(); });
}

void CoreMessageView::Hide() {
    _message->SetActive(false);
    _messageText->text.clear();
}

} // namespace Tarnwick::Brennova
