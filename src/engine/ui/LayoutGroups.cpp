/*
 * Turns a list of children into rectangles and writes them to the children's layouts. The shared
 * base picks the members, asks the subclass's Plan for a block measured from its own top left,
 * then aligns that block in the padded room. The same plan serves PreferredSize, so what a fitter
 * asks for and what Arrange places agree.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"

namespace Engine {

namespace {

/// The rectangle whose top left corner lies that far right of and below the origin.
Rect Hanging(Vec2 distance, Vec2 size) {
    // Distances count downwards but y grows upwards: distance (10, 20) with size (30, 40) gives y
    // from -60 to -20.
    return {{distance.x, -distance.y - size.y}, {distance.x + size.x, -distance.y}};
}

} // namespace

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (const auto& child : GetObject()->OwnedChildren()) {
        if (child->IsActiveSelf() && !child->Get<LayoutIgnore>()) {
            members.push_back(child.get());
        }
    }
    return members;
}

Rect LayoutGroup::Room() const {
    return padding.Inside(GetObject()->LocalRect());
}

void LayoutGroup::Arrange(bool isForced) {
    const std::vector<Object*> members = Members();
    const Rect room = Room();
    const Block block = Plan(members, room.Size());
    // The free space is shared out by the alignment. A block 20 high in a room from 0 to 50,
    // aligned at 0.5, has its bottom at 15 and its top at 35.
    const Vec2 topLeft = room.min + (room.Size() - block.size) * align.Point() + Vec2(0, block.size.y);

    _placed.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        Object& child = *members[i];
        // Kept from the group's own top left, where the children are anchored.
        const Vec2 shift = topLeft - GetObject()->LocalRect().At({0, 1});
        const std::pair<Ref<Object>, Rect> place{&child, {block.places[i].min + shift, block.places[i].max + shift}};
        // The exchange stands first so that the new place is remembered on a forced pass too.
        if (std::exchange(_placed[i], place) != place || isForced) {
            const Vec2 pivot = child.Layout().pivot;
            child.SetLayout({Vec2(0, 1), Vec2(0, 1), pivot, block.places[i].Size()});
            child.SetAnchoredPosition(place.second.At(pivot));
        }
    }
}

Vec2 LayoutGroup::PreferredSize() const {
    return Plan(Members(), Room().Size()).size + padding.lowerLeft + padding.upperRight;
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding)("spacing", spacing)("align", align);
}

LayoutGroup::Block LineLayout::Plan(const std::vector<Object*>& children, Vec2 room) const {
    const int across = 1 - _axis;
    std::vector<Vec2> sizes;
    Block block;
    for (const Object* child : children) {
        Vec2& size = sizes.emplace_back(child->Size());
        if (stretch) {
            size[across] = room[across];
        }
        block.size[across] = std::max(block.size[across], size[across]);
    }

    // The alignment's y counts from the bottom, the distances from the top, hence the flip.
    const Vec2 fromTopLeft{align.Point().x, 1 - align.Point().y};
    Vec2 distance{0};
    for (const Vec2 size : sizes) {
        distance[across] = (block.size[across] - size[across]) * fromTopLeft[across];
        block.places.push_back(Hanging(distance, size));
        // Taken before the spacing is added, so none trails the last child: two children of 40
        // with spacing 10 make 90.
        block.size[_axis] = distance[_axis] + size[_axis];
        distance[_axis] = block.size[_axis] + spacing[_axis];
    }
    return block;
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("stretch", stretch);
}

LayoutGroup::Block GridLayout::Plan(const std::vector<Object*>& children, Vec2 room) const {
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no spacing after it, so one spacing is added to the room: cells of 100
    // with spacing 10 fit (320 + 10) / 110 = 3 times. The 0.01 absorbs rounding, and a narrow room
    // still gets one column.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / pitch.x));
    const int rows = (count + perRow - 1) / perRow;

    Block block;
    // With no children there are 0 rows, and the height of minus one spacing is raised to 0.
    block.size = glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0));
    for (int i = 0; i < count; ++i) {
        Vec2 cell(i % perRow, i / perRow);
        if (centerLastRow && i / perRow == rows - 1) {
            // Half the empty cells go to the left: 7 children in rows of 3 leave 2 empty, so the
            // last one moves right by 1 cell.
            cell.x += static_cast<float>(rows * perRow - count) / 2;
        }
        block.places.push_back(Hanging(cell * pitch, cellSize));
    }
    return block;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("columns", columns)("centerLastRow", centerLastRow);
}

void GridLayout::Check() const {
    // Plan divides by this sum to count the columns that fit.
    if (cellSize.x + spacing.x <= 0) {
        throw std::invalid_argument("expected a cellSize above 0");
    }
}

} // namespace Engine
