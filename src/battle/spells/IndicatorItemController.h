#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// Shows where a dragged spell will land, and collects the units that touch its collider.
class IndicatorItemController final : public Component {
public:
    void SpellUpdateIndicatorByAvailabilty(bool isEnable);

    /// Those that still exist, in order of arrival.
    std::vector<Ref<Object>> GetCurrentTargets() const;
    void InjectTarget(Ref<Object> target) { _currentTargetList.push_back(target); }
    void ClearTargets() { _currentTargetList.clear(); }

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    /// The looks of a place where the spell can be cast, and of one where it cannot.
    Ref<Object> activeTransform;
    Ref<Object> passiveTransform;

    std::vector<Ref<Object>> _currentTargetList;
};

} // namespace Tarnwick::Brennova
