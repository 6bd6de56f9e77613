#pragma once

// A part that reaches the controller above it, which the layers' check must refuse.
#include "scoring/gamePlayManager.h"
