#pragma once

// The object model and the maths, which nearly every class needs. Other subsystems are included where they are used.

#include "engine/app/log.h"
#include "engine/content/content.h"
#include "engine/content/value.h"
#include "engine/math/math.h"
#include "engine/object/clock.h"
#include "engine/object/component.h"
#include "engine/object/describe.h"
#include "engine/object/enum.h"
#include "engine/object/event.h"
#include "engine/object/layers.h"
#include "engine/object/list.h"
#include "engine/object/ordered_map.h"
#include "engine/object/scene_object.h"
#include "engine/object/static.h"
#include "engine/object/world.h"
