#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

/// What can be seen of the scene from outside. Looking changes nothing. Positions are screen pixels with y upwards.
namespace Tarnwick::Brennova::Sight {

/// In hierarchy order.
std::vector<Ref<Object>> ActiveObjects();

/// The active object whose path ends so, or empty. Of several it prefers one whose names match whole, then one that
/// can be tapped, then the first.
Ref<Object> Find(std::string_view pathEnd);

/// Nothing for an object that is neither drawn nor has a rectangle.
std::optional<Rect> RectOf(Ref<Object> object);
/// The middle of its rectangle; without one, where it stands.
Vec2 CenterOf(Ref<Object> object);

/// True for an enabled, interactable control that a touch at its centre would reach.
bool IsTappable(Ref<Object> object);

} // namespace Tarnwick::Brennova::Sight
