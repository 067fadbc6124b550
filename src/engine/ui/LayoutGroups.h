#pragma once

#include "engine/content/RectNotation.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Base of the layouts that place their shown children, in sibling order.
class LayoutGroup : public LayoutDriver, public IPreferredSize {
public:
    Margin padding;
    /// Between columns, and between rows.
    Vec2 spacing{0};
    /// Where the children gather when they leave room.
    Anchor align;

    void Arrange(bool isForced) final;
    Vec2 PreferredSize() const final;

    void Describe(Fields& fields) override;

protected:
    /// The children's rectangles, and the size of the block that they make. The block's top left is the origin.
    struct Block {
        std::vector<Rect> places;
        Vec2 size{0};
    };

    virtual Block Plan(const std::vector<Object*>& children, Vec2 room) const = 0;

private:
    std::vector<Object*> Members() const;
    Rect Room() const;

    std::vector<std::pair<Ref<Object>, Rect>> _placed;
};

/// Children in one line. Each keeps its size, unless `stretch` gives it a thickness.
class LineLayout : public LayoutGroup {
public:
    /// Every child is as thick as the line.
    bool stretch = false;

    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Block Plan(const std::vector<Object*>& children, Vec2 room) const override;

    int _axis;
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    /// 0 is as many as fit.
    int columns = 0;
    /// A row that is not full is centred under the others; otherwise it starts at the left.
    bool centerLastRow = false;

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    Block Plan(const std::vector<Object*>& children, Vec2 room) const override;
};

} // namespace Engine
