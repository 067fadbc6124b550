#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// Shows the object that the tutorials wait on from the moment a chest's screen opens until its last icon has landed.
/// It only follows changes, so that a step may show the object for a while itself.
class RewardsOverlay final : public Component {
public:
    void Describe(Fields& fields) override { fields("_presenters", _presenters)("_overlay", _overlay); }

private:
    void OnUpdate() override {
        const bool isPresenting = std::ranges::any_of(_presenters, [](auto each) { return each->IsActiveSelf(); });
        if (isPresenting != std::exchange(_wasPresenting, isPresenting)) {
            _overlay->SetActive(isPresenting);
        }
    }

    /// The chest screen, and the overlay of the reward streams.
    std::vector<Ref<Object>> _presenters;
    Ref<Object> _overlay;
    bool _wasPresenting = false;
};

} // namespace Tarnwick::Brennova
