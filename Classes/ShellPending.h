#pragma once

// TEMPORARY while the framework, widget and animation branches have not landed here: lets the
// shell build and run its loading-road tests. Removed once they are merged.
#if __has_include("depends/LoadingLayerBase.h")
#define SHELL_HAS_FRAMEWORK 1
#else
#define SHELL_HAS_FRAMEWORK 0
#endif

#if __has_include("engine/ui/Widget.h")
#define SHELL_HAS_UI 1
#else
#define SHELL_HAS_UI 0
#endif

#if __has_include("engine/skeleton/SkeletonAnimation.h") && \
                  __has_include("engine/armature/Armature.h")
#define SHELL_HAS_ANIM 1
#else
#define SHELL_HAS_ANIM 0
#include "engine/core/Node.h"
namespace engine {
class SkeletonAnimation : public Node {};
}  // namespace engine
#endif
