#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// The cells of a block, in an order that turning keeps. x grows to the right and y upwards.
using BlockShape = std::vector<Vec2i>;

/// The smallest rectangle of cells that holds a shape.
struct ShapeBounds {
    Vec2i lowest;
    Vec2i count;

    explicit ShapeBounds(const BlockShape& shape) : lowest(shape.at(0)) {
        Vec2i highest = lowest;
        for (const Vec2i cell : shape) {
            lowest = glm::min(lowest, cell);
            highest = glm::max(highest, cell);
        }
        count = highest - lowest + 1;
    }
};

/// A quarter turn about the cell (0, 0).
inline BlockShape TurnedClockwise(BlockShape shape) {
    for (Vec2i& cell : shape) {
        cell = {cell.y, -cell.x};
    }
    return shape;
}

} // namespace Tarnwick::Brennova
