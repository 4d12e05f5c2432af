#pragma once

// What the code of a window commonly needs.
#include "engine/widgets/Label.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
