#include "core/view/CoreMessageView.h"

namespace Tarnwick::Brennova {

void CoreMessageView::Describe(Fields& fields) {
    fields("_delay", _delay)("_message", _message)("_messageText", _messageText);
}

void CoreMessageView::OnCreate() {
    ClaimInstance();
    _message->SetActive(false);
}

void CoreMessageView::PlayMessage(const std::string& message) {
    _messageText->text = message;
    _message->SetActive(true);
    _hiding.Stop();
    _hiding = StartDelayed(Seconds(_delay), [this] { Hide(); });
}

void CoreMessageView::Hide() {
    _message->SetActive(false);
    _messageText->text.clear();
}

} // namespace Tarnwick::Brennova
