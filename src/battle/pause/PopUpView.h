#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Core::UI {

/// A question with two answers. Whoever asks it shows and hides it.
class PopUpView final : public Component {
public:
    using Action = std::function<void()>;

    /// Replaces the earlier question. Either action may be empty.
    void Bind(const std::string& title, const std::string& body, Action onOk, Action onCancel);

    void Describe(Fields& fields) override;

private:
    void Wire(Ref<Button> button, Action action);

    Ref<Label> titleText;
    Ref<Label> bodyText;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
};

} // namespace Tarnwick::Brennova::Core::UI
