#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// Marks a field whose concrete class is picked in content, with `class`. Copies of the holder share the object.
template <class T> using SubclassPicker = std::shared_ptr<T>;

/// Marks a field that names a scene.
using SceneAttribute = std::string;

} // namespace Tarnwick::Brennova
