/*
 * Gives each tracked object a slot in a shared table, and lets handles detect its end by comparing
 * generations.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/Run.h"
#include "engine/scene/World.h"

namespace Engine {

Tracked::Tracked() {
    if (Handle::_freeSlots.empty()) {
        _handle._slot = static_cast<std::uint32_t>(Handle::_slots.size());
        // Generations start at 1, since 0 marks a handle that was never set.
        Handle::_slots.push_back({nullptr, 1});
    } else {
        _handle._slot = Handle::_freeSlots.back();
        Handle::_freeSlots.pop_back();
    }
    Handle::Slot& slot = Handle::_slots[_handle._slot];
    slot.target = this;
    _handle._generation = slot.generation;
}

Tracked::~Tracked() {
    // Handles to the old object die here, before the slot can be reused.
    ++Handle::_slots[_handle._slot].generation;
    Handle::_freeSlots.push_back(_handle._slot);
}

std::size_t Tracked::LiveCount() {
    return Handle::_slots.size() - Handle::_freeSlots.size();
}

void ThrowEmptyRef() {
    throw std::logic_error("Used a reference that is empty, or whose object is gone");
}

Owner Owner::CurrentScene() {
    return &World::Current().SceneLifetime();
}

Owner Owner::WholeRun() {
    return &Run::Current();
}

Owner Owner::InThisScene() const {
    Owner limited = *this;
    // Only the limit changes, and equality ignores it, so StopRoutines with the plain owner still
    // matches.
    limited._limit = CurrentScene()._owner;
    return limited;
}

} // namespace Engine
