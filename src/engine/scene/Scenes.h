#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace Engine {

/// Replaces the scene by name. The change comes between two frames, so the caller always finishes in its own scene.
namespace Scenes {

/// The next frame is the new scene's first.
void Load(const std::string& name);
/// The old scene plays one more frame, in which it can show that it is loading.
void LoadDeferred(const std::string& name);
bool IsLoadPending();

const std::string& CurrentName();
/// True while the hooks of a departing scene run, also at the end of the run.
bool IsUnloading();

/// Raised with the new scene's name, after its created and enabled hooks and before its start hooks.
Event<const std::string&>& Changed();

/// Carries out a pending load; the run calls it at the start of each frame. A scene that cannot be read is logged
/// as an error, and the old one stays.
void LoadRequested();

} // namespace Scenes

} // namespace Engine
