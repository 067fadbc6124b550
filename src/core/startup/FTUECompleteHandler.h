#pragma once

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"

namespace Tarnwick::Brennova {

/// The preference that is 1 once the battle tutorial is complete.
inline constexpr char FTUECompletedKey[] = "IsFTUECompleted";

/// Marks the battle tutorial as complete whenever it is enabled.
class FTUECompleteHandler final : public Component {
private:
    void OnEnable() override { Preferences::SetInt(FTUECompletedKey, 1); }
};

} // namespace Tarnwick::Brennova
