#include "engine/Register.h"

namespace Engine {

void RegisterAudio(Registry&) {}

} // namespace Engine
