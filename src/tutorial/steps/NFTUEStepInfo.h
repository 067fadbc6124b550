#pragma once

#include "tutorial/spotlight/SpotlightOptions.h"

namespace Tarnwick::Brennova {

/// A side of a rectangle. None hides what would stand there.
enum class Direction { Top, Bottom, Right, Left, None };

/// An object of the menu, below which the steps look for what they show.
struct NFTUEDependency {
    std::string Id;
    Ref<Object> Transfrom;

    void Describe(Fields& fields) { fields("Id", Id)("Transfrom", Transfrom); }
};

/// The object at a path that begins with a dependency's id and goes on with child names: "Foo/MainToggle".
/// Throws when the scene lacks it.
Ref<Object> FindDependency(const std::vector<NFTUEDependency>& dependencies, std::string_view path);

/// What one step of a menu tutorial shows. Its trigger fills in the objects.
struct NFTUEStepInfo {
    std::string Id;
    SpotlightOptionsAsset* Option = nullptr;
    std::string Text;
    Direction TextDirection = Direction::Top;
    float TextPadding = 75;
    Ref<Object> Target;
    Template<> Overlay;
    Direction ArrowDirection = Direction::Top;
    /// Empty for the spotlight's frame.
    Ref<Object> ArrowTarget;
    /// What the player must press. Empty when a tap anywhere ends the step.
    Ref<Object> Control;

    /// Makes it the target, the arrow's target and the control.
    void PointAt(Ref<Object> control) { Target = ArrowTarget = Control = control; }

    void Describe(Fields& fields);
    void Check() const;
};

} // namespace Tarnwick::Brennova
