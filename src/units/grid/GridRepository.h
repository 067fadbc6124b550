#pragma once

#include <stdexcept>

#include "core/Prelude.h"
#include "engine/content/Asset.h"

namespace Tarnwick::Brennova {

/// The size and place of the board.
class GridRepository final : public Asset {
public:
    /// Cells along x.
    int RowLenght = 0;
    /// Cells along y.
    int ColumnLenght = 0;
    float CellSize = 0;
    /// The lower left corner of the board.
    Vec2 OriginPosition{0};

    void Describe(Fields& fields) override {
        fields("RowLenght", RowLenght)("ColumnLenght", ColumnLenght);
        fields("CellSize", CellSize)("OriginPosition", OriginPosition);
    }

    void Check() const override {
        if (RowLenght <= 0 || ColumnLenght <= 0 || CellSize <= 0) {
            throw std::invalid_argument("the lengths and the cell size must be above 0");
        }
    }
};

} // namespace Tarnwick::Brennova
