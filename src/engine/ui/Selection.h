#pragma once

#include "engine/scene/Object.h"

/// The one object that holds the focus. A tap on a control moves it there; any other press, or a drag, clears it.
namespace Engine::Selection {

Ref<Object> Current();
/// Tells the old object and then the new one. Selecting the selected object again does nothing.
void Set(Ref<Object> object);
void Clear();

} // namespace Engine::Selection
