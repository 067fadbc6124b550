#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component that knows how large its object would like to be: a label, a row, a column, a grid.
class IPreferredSize {
public:
    virtual ~IPreferredSize() = default;
    virtual Vec2 PreferredSize() const = 0;
};

/// Base of the components that place or size rectangles in the layout step, just before the frame is drawn.
class LayoutDriver : public Component {
public:
    LayoutDriver();

    /// Places the children; parents go first. Unless forced, a child whose place is the same as last time is left
    /// where it stands, so that a clip or a tween can move it.
    virtual void Arrange(bool /*isForced*/) {}
    /// Sizes its own object; children go first. True when that changed the size.
    virtual bool Fit() { return false; }
};

/// Gives its object the size that the label or layout beside it prefers.
class ContentFitter final : public LayoutDriver {
public:
    bool width = false;
    bool height = false;
    Vec2 minSize{0};

    bool Fit() override;

    void Describe(Fields& fields) override;
    void Check() const override;
};

/// Keeps its object out of its parent's row, column or grid.
class LayoutIgnore final : public Component {};

/// Lays out the object and what is shown below it at once, for code that needs the places now.
void RebuildLayout(Ref<Object> root);
/// The frame's layout step.
void UpdateLayouts();

} // namespace Engine
