#pragma once

// Everything in engine/math at once.
#include "engine/math/AffineTransform.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
