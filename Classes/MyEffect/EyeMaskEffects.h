#pragma once

#include "depends/module/Effect.h"

// The eye-mask tool: two mask pieces (children tagged 1 and 2, at z 10) used up one at a
// time, left or right, as the tool is dragged. A piece's opacity tells whether it was used (0)
// since the after effect last ran. A piece whose picture is missing is simply not there.

// Default phase: gives the tool the pieces "spa/eye_mask<n>_s1.png" and "_s2.png" at its
// centre, n being the next mask number (1, 2, 3, 4, 1, ... over the whole program); shows the
// normal and selected pictures; stores the origins.
class DefaultEyeMask : public Effect {
public:
    static constexpr const char* kClassName = "DefaultEyeMask";
    static constexpr int kPieceZ = 10;
    static constexpr int kMaskCount = 4;

    static DefaultEyeMask* createRuntime();
    void execute(Tool* tool, bool continued) override;

    // The number the next dressed tool takes.
    static int getNextMaskNumber();
};

// Using phase: the in-use picture glides to the finger (0.15 s) and the piece on the finger's
// side of the tool (piece 1 on its left half, piece 2 on its right) is used: opacity 0, with
// all three pictures shown. Nothing happens for a tool that has a child tagged 30; without a
// finger only the normal picture's opacity is put back.
class UsingEyeMask : public Effect {
public:
    static constexpr const char* kClassName = "UsingEyeMask";
    static constexpr int kBusyTag = 30;
    static constexpr float kFollowSeconds = 0.15f;

    static UsingEyeMask* createRuntime();
    void execute(Tool* tool, bool continued) override;
};

// After phase: everything stops, the in-use picture goes back to its origin hidden, and both
// pieces are whole again.
class AfterEyeMask : public Effect {
public:
    static constexpr const char* kClassName = "AfterEyeMask";
    static AfterEyeMask* createRuntime();
    void execute(Tool* tool, bool continued) override;
};

// Click phase: the unused pieces (opacity above 200) jump onto the in-use picture's origin
// (0.5 s, 30 high, twice); the tool is action-locked until a jump ends, or not at all when no
// piece jumps.
class ClickEyeMask : public Effect {
public:
    static constexpr const char* kClassName = "ClickEyeMask";
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kJumpHeight = 30.0f;
    static constexpr int kJumps = 2;
    static constexpr int kUnusedOpacity = 200;

    static ClickEyeMask* createRuntime();
    void execute(Tool* tool, bool continued) override;
};
