#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// What the space knows of one active collider.
struct Body {
    Collider* collider = nullptr;
    const Object* object = nullptr;
    /// Grows in the order of enabling, which is the order of every result.
    std::uint64_t serial = 0;
    Shape shape;
    std::vector<Body*>* cell = nullptr;
    bool isStale = false;

    /// Whether the two are parts of one thing, such as a unit and the sensor below it.
    bool IsJoinedTo(const Body& other) const {
        return object->IsWithin(*other.object) || other.object->IsWithin(*object);
    }
};

/// Knows where the run's active colliders are, so that a search costs by what is near and not by how many there are.
///
/// A small collider is listed in the one grid cell that holds its centre. The grid wraps round, so the world has no
/// edge: far colliders that share a cell fail the test of their bounds. The few large ones are always looked at.
class Space {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Body& body);
    /// Reads every shape anew, since a size can change without a move.
    void RefreshAll();

    /// In the order of enabling.
    const std::vector<std::unique_ptr<Body>>& Bodies() const { return _bodies; }

    /// The bodies on these layers that overlap the shape, in the order of enabling. Good until the next search.
    const std::vector<Body*>& Overlapping(const Shape& shape, LayerMask layers);

private:
    static constexpr float CellSize = 2;
    static constexpr int CellsAcross = 32;

    static Vec2i CellAt(Vec2 position);
    std::vector<Body*>& Cell(Vec2i cell);
    void Refresh(Body& body);

    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<Body*> _stale;
    std::array<std::vector<Body*>, CellsAcross * CellsAcross> _cells;
    std::vector<Body*> _large;
    std::vector<Body*> _found;
    std::uint64_t _lastSerial = 0;
};

} // namespace Engine
