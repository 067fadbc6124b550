/*
 * Finds or creates a contact sensor for an object, and lists the objects that its collider
 * overlaps.
 */
#include "units/combat/ColliderHelper.h"

namespace Tarnwick::Brennova::UnitBehavior {

Ref<ColliderHelper> ColliderHelper::FindOrAdd(Ref<Object> object, const Template<ColliderHelper>& fallback) {
    const Ref<ColliderHelper> found = object->GetBelow<ColliderHelper>();
    return found ? found : Instantiate(fallback, object);
}

std::vector<Ref<Object>> ColliderHelper::OverlapCollider(LayerMask layers) const {
    std::vector<Ref<Object>> objects;
    // One entry per collider: an object that Overlaps returns through two colliders is listed
    // twice.
    for (const Ref<Collider>& other : _collider->Overlaps(layers)) {
        objects.push_back(other->GetObject());
    }
    return objects;
}

} // namespace Tarnwick::Brennova::UnitBehavior
