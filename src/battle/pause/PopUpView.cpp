/*
 * Shows a question and rewires its two buttons, clearing each button's listeners first so that a
 * click cannot also run an earlier question's answer; an empty action leaves its button with no
 * listener.
 */
#include "battle/pause/PopUpView.h"

namespace Tarnwick::Brennova::Core::UI {

void PopUpView::Describe(Fields& fields) {
    fields("titleText", titleText)("bodyText", bodyText)("okButton", okButton)("cancelButton", cancelButton);
}

void PopUpView::Bind(const std::string& title, const std::string& body, Action onOk, Action onCancel) {
    titleText->text = title;
    bodyText->text = body;
    Wire(okButton, std::move(onOk));
    Wire(cancelButton, std::move(onCancel));
}

void PopUpView::Wire(Ref<Button> button, Action action) {
    button->Clicked.Clear();
    if (action) {
        button->Clicked.Subscribe(this, std::move(action));
    }
}

} // namespace Tarnwick::Brennova::Core::UI
