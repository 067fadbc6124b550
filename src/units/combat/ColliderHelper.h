#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "units/Prelude.h"

namespace Tarnwick::Brennova::UnitBehavior {

/// A sensor: hands the contacts of its object's collider to plain classes, as events with the other object.
class ColliderHelper final : public Component {
public:
    Event<Ref<Object>> TriggerEnter2D;
    Event<Ref<Object>> TriggerStay2D;
    Event<Ref<Object>> TriggerExit2D;

    /// The first sensor on or below the object; failing that, a new child made from the template.
    static Ref<ColliderHelper> FindOrAdd(Ref<Object> object, const Template<ColliderHelper>& fallback);

    bool IsTouchingLayers(LayerMask layers) const { return _collider->IsTouchingLayers(layers); }
    std::vector<Ref<Object>> OverlapCollider(LayerMask layers) const;

private:
    void OnCreate() override { _collider = GetObject()->Get<Collider>(); }
    void OnTriggerEnter(Ref<Collider> other) override { TriggerEnter2D.Raise(other->GetObject()); }
    void OnTriggerStay(Ref<Collider> other) override { TriggerStay2D.Raise(other->GetObject()); }
    void OnTriggerExit(Ref<Collider> other) override { TriggerExit2D.Raise(other->GetObject()); }

    Ref<Collider> _collider;
};

} // namespace Tarnwick::Brennova::UnitBehavior
