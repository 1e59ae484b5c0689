#pragma once

// TEMPORARY while the armature node has not landed here: lets the shell build. Removed once
// it is merged.
#if __has_include("engine/armature/Armature.h")
#define SHELL_HAS_ARMATURE 1
#else
#define SHELL_HAS_ARMATURE 0
#endif
