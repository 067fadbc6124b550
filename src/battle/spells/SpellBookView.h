#pragma once

#include "core/view/ViewBase.h"

namespace Tarnwick::Brennova {

/// The panel of spell slots, open during combat. Closing it cancels a drag.
class SpellBookView final : public Core::UI::ViewBase {
private:
    void OnDisable() override;
};

} // namespace Tarnwick::Brennova
