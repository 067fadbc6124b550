#pragma once

// The heart of the engine, which nearly every game file needs: objects, components, events, routines and fields.

#include "engine/content/Calls.h"
#include "engine/content/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
