/*
 * Reads the short notations for anchors, margins and an object's rect entry, and turns the last
 * into a Placement's layout and anchored position. ReadRect lets Fields fill a RectEntry, whose
 * optionals tell a missing key from a given one, and lays what was given over the present values.
 * The margin comes last, because the position it yields depends on the final pivot.
 */
#include "engine/content/RectNotation.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace Engine {

namespace {

struct NamedAnchor {
    std::string_view name;
    Rect span;
};

// Each span is its lower left and upper right corner, with y pointing up. Where both are equal the
// anchor is a point; "stretch-top" runs from (0, 1) to (1, 1), the whole upper edge.
const std::array<NamedAnchor, 16> NamedAnchors{{
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
}};

struct RectEntry {
    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    std::optional<Vec2> at;
    std::optional<Vec2> size;
    std::optional<Margin> margin;

    void Describe(Fields& fields) {
        fields("anchor", anchor)("pivot", pivot)("at", at)("size", size)("margin", margin);
    }
};

} // namespace

void Anchor::Read(const Node& node, const Reader& reader) {
    if (node.IsScalar()) {
        const auto named = std::ranges::find(NamedAnchors, node.Text(), &NamedAnchor::name);
        if (named == NamedAnchors.end()) {
            std::vector<std::string_view> names;
            std::ranges::transform(NamedAnchors, std::back_inserter(names), &NamedAnchor::name);
            node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
        }
        span = named->span;
    } else if (node.Items().size() == 2) {
        // Two numbers are a point, so [0.5, 1] means the same as "top".
        span.min = span.max = ReadAs<Vec2>(node, reader);
    } else {
        // The bottom comes second here, unlike in a margin: [0, 0, 1, 0.5] spans the lower half.
        const auto& items = node.Items(4, "[x, y] or [left, bottom, right, top]");
        span = {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
    }
}

void Margin::Read(const Node& node, const Reader& /*reader*/) {
    if (node.IsScalar()) {
        lowerLeft = upperRight = Vec2(node.AsFloat());
    } else {
        const auto& items = node.Items(4, "a number or [left, top, right, bottom]");
        // The list starts at the left and goes clockwise, so [10, 20, 30, 40] gives a lowerLeft of
        // (10, 40) and an upperRight of (30, 20).
        lowerLeft = {items[0].AsFloat(), items[3].AsFloat()};
        upperRight = {items[2].AsFloat(), items[1].AsFloat()};
    }
}

void ReadRect(Placement& placement, const Node& node) {
    if (node.IsScalar()) {
        if (node.Text() != "stretch" && node.Text() != "screen") {
            node.Expected("stretch, screen or a map");
        }
        // A single word replaces the whole layout, pivot and size included, whereas a map changes
        // only what it mentions.
        placement.SetLayout(node.Text() == "screen" ? RectLayout::WholeScreen() : RectLayout::Stretch());
        placement.SetAnchoredPosition(Vec2(0));
        return;
    }

    RectEntry entry;
    Fields::Of(entry).Read(node, "rect", {});
    RectLayout layout = placement.Layout();
    Vec2 position = entry.at.value_or(placement.AnchoredPosition());
    if (entry.anchor) {
        layout.anchorMin = entry.anchor->span.min;
        layout.anchorMax = entry.anchor->span.max;
    } else if (entry.margin) {
        // A margin without an anchor is measured from all four edges of the parent.
        layout.anchorMin = Vec2(0);
        layout.anchorMax = Vec2(1);
    }
    if (entry.pivot) {
        // A span serves as a pivot by its centre, so "stretch" here equals "center".
        layout.pivot = entry.pivot->Point();
    }
    layout.sizeDelta = entry.size.value_or(layout.sizeDelta);
    if (entry.margin) {
        // A margin settles both size and position, so neither may be given beside it. An anchor or
        // a pivot may.
        if (entry.at || entry.size) {
            node.Fail("rect: expected either a margin, or at and size");
        }
        // With [10, 20, 30, 40] and a pivot of (0.5, 0.5), sizeDelta is (-40, -60) and the
        // position (10 - 20, 40 - 30) = (-10, 10).
        layout.sizeDelta = -(entry.margin->lowerLeft + entry.margin->upperRight);
        position = entry.margin->lowerLeft + layout.sizeDelta * layout.pivot;
    }
    // The placement is untouched up to here, so an entry that fails leaves it as it was.
    placement.SetLayout(layout);
    placement.SetAnchoredPosition(position);
}

} // namespace Engine
