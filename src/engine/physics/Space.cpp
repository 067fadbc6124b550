/*
 * Keeps the bodies in order of enabling and, for each block of 64, bits that say which may lie in
 * which column and row. Adding and moving only mark a body as stale; the next search reads its
 * shape, intersects the columns and rows it needs, and tests the rest exactly. Removing leaves an
 * empty place, so that slots hold until Rebuild closes the gaps.
 */
#include "engine/physics/Space.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine {

Space::Strips::Span::Span(float from, float to) {
    // Written so that an infinite coordinate, or one that is not a number, still has a strip.
    const auto stripOf = [](float coordinate) {
        constexpr float Farthest = 1e5f;
        // The shift keeps the value from being negative, so that the cast rounds down on both
        // sides of 0: -2.5 falls in strip 99997 and 1.2 in 100001.
        return static_cast<unsigned>(Farthest + (coordinate > -Farthest ? std::min(coordinate, Farthest) : -Farthest));
    };
    first = stripOf(from);
    // From -2.5 to 1.2 makes 5 strips. Count strips already cover the whole array, and more would
    // only go round again.
    count = std::min(stripOf(to) - first + 1, Count);
}

void Space::Strips::Mark(Span span, Bits bits) {
    for (unsigned i = 0; i < span.count; ++i) {
        _bits[(span.first + i) % Count] |= bits;
    }
}

Space::Bits Space::Strips::Within(Span span) const {
    Bits bits = 0;
    for (unsigned i = 0; i < span.count; ++i) {
        bits |= _bits[(span.first + i) % Count];
    }
    return bits;
}

void Space::Add(Collider& collider) {
    collider._slot = _bodies.size();
    _bodies.push_back({&collider, collider.GetObject().Get(), ++_lastSerial});
    _blocks.resize(_bodies.size() / BodiesPerBlock + 1);
    NoteMoved(collider);
}

void Space::Remove(Collider& collider) {
    _bodies[*collider._slot].collider = nullptr;
    collider._slot.reset();
}

void Space::NoteMoved(const Collider& collider) {
    // The flag keeps a body that moves many times from being listed more than once.
    if (!std::exchange(_bodies[*collider._slot].isStale, true)) {
        _staleSlots.push_back(*collider._slot);
    }
}

std::uint64_t Space::SerialOf(const Collider& collider) const {
    return collider._slot ? _bodies[*collider._slot].serial : 0;
}

void Space::Refresh(std::size_t slot) {
    Body& body = _bodies[slot];
    body.isStale = false;
    body.shape = body.collider->WorldShape();

    const Rect& bounds = body.shape.Bounds();
    // Slot 70 is bit 6 of block 1.
    const Bits bit = Bits{1} << slot % BodiesPerBlock;
    Block& block = _blocks[slot / BodiesPerBlock];
    block.columns.Mark({bounds.min.x, bounds.max.x}, bit);
    block.rows.Mark({bounds.min.y, bounds.max.y}, bit);
}

const std::vector<Body>& Space::Rebuild() {
    // The order is kept, so the serials still rise along the list when the slots are given anew.
    std::erase_if(_bodies, [](const Body& body) { return !body.collider; });
    _blocks.assign(_bodies.size() / BodiesPerBlock + 1, {});
    _staleSlots.clear();
    for (std::size_t slot = 0; slot < _bodies.size(); ++slot) {
        _bodies[slot].collider->_slot = slot;
        Refresh(slot);
    }
    return _bodies;
}

const std::vector<const Body*>& Space::Overlapping(const Shape& shape, LayerMask layers) {
    for (const std::size_t slot : _staleSlots) {
        // A body may have left after its move was noted, and then has no collider to read a shape
        // from.
        if (_bodies[slot].collider) {
            Refresh(slot);
        }
    }
    _staleSlots.clear();

    const Strips::Span columns(shape.Bounds().min.x, shape.Bounds().max.x);
    const Strips::Span rows(shape.Bounds().min.y, shape.Bounds().max.y);
    _found.clear();
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        // The lowest bit is taken and then cleared, so bodies come out in slot order, which is the
        // order of enabling.
        for (Bits near = _blocks[block].columns.Within(columns) & _blocks[block].rows.Within(rows); near != 0;
             near &= near - 1) {
            const Body& body = _bodies[block * BodiesPerBlock + std::countr_zero(near)];
            // The hooks of a tree that is being hidden run while some of its colliders are still here.
            if (body.collider && layers.Contains(body.object->GetLayer()) && body.object->IsActiveInHierarchy() &&
                shape.Overlaps(body.shape)) {
                _found.push_back(&body);
            }
        }
    }
    return _found;
}

} // namespace Engine
