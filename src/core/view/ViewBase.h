#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Core::UI {

/// A screen or panel that other code shows, hides and finds.
class ViewBase : public Component {
public:
    /// Shows or hides the object, then calls OnShow, also when it already had that state.
    void Show(bool value) {
        GetObject()->SetActive(value);
        OnShow(value);
    }

    void Expose(Actions& actions) override { actions("Show", this, &ViewBase::Show); }

protected:
    ViewBase() = default;

    virtual void OnShow(bool /*value*/) {}
};

} // namespace Tarnwick::Brennova::Core::UI
