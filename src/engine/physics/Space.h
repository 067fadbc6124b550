#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// What the space knows of one active collider.
struct Body {
    /// Null once it has left the space.
    Collider* collider = nullptr;
    const Object* object = nullptr;
    /// Grows in the order of enabling, which is the order of every result.
    std::uint64_t serial = 0;
    Shape shape;
    bool isStale = false;
};

/// Knows where the run's active colliders are, so that a search looks only at those that are near.
///
/// The world is cut into columns and rows one unit wide, and each has a bit for every body that reaches into it. A
/// search takes the bodies that are both in its columns and in its rows, which come out already in order. A bit too
/// many only costs an exact test, so the strips wrap round, and old bits stay until the next rebuild.
class Space {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(const Collider& collider);
    /// 0 for a collider that is not in the space.
    std::uint64_t SerialOf(const Collider& collider) const;

    /// Reads every shape anew, since a size can change without a move, and gives all bodies in order.
    const std::vector<Body>& Rebuild();

    /// The bodies on these layers that overlap the shape, in order. Good until the next search or change.
    const std::vector<const Body*>& Overlapping(const Shape& shape, LayerMask layers);

private:
    using Bits = std::uint64_t;
    static constexpr std::size_t BodiesPerBlock = 64;

    /// The bits of one block of bodies along one axis.
    class Strips {
    public:
        struct Span {
            Span(float from, float to);

            unsigned first;
            unsigned count;
        };

        void Mark(Span span, Bits bits);
        Bits Within(Span span) const;

    private:
        static constexpr unsigned Count = 64;

        std::array<Bits, Count> _bits{};
    };

    struct Block {
        Strips columns;
        Strips rows;
    };

    void Refresh(std::size_t slot);

    std::vector<Body> _bodies;
    std::vector<Block> _blocks;
    std::vector<std::size_t> _staleSlots;
    std::vector<const Body*> _found;
    std::uint64_t _lastSerial = 0;
};

} // namespace Engine
