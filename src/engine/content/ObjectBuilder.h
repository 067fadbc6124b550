#pragma once

#include <memory>

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Builds, outside the scene, the tree that a scene's or a template's node describes.
std::unique_ptr<Object> BuildObject(const Node& node, const std::string& defaultName);

/// Null when no registered component has that class name.
std::unique_ptr<Component> CreateComponent(std::string_view className);

} // namespace Engine
