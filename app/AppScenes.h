#pragma once

#include "platform/engine/Stage.h"

// The app's scenes by name, and the one it starts with.
Stage::SceneCatalog appScenes();
QString firstScene();
