#pragma once

#include "depends/module/Effect.h"

// Effects that dress a tool at rest (its default phase).

// Shows all three pictures with the in-use picture standing on the tool's bottom edge and the
// selected picture under it as its shadow; stores the pictures' origins.
class DefaultShadow_8 : public Effect {
public:
    static constexpr const char* kClassName = "DefaultShadow_8";
    static DefaultShadow_8* createRuntime();
    void execute(Tool* tool, bool continued) override;
};

// DefaultShadow_8, and then the tool hops now and then: every 7 s the in-use picture jumps
// on its origin (0.5 s, 30 high, twice) while its shadow jumps the other way (30 low).
class DefaultShadow_8_action : public Effect {
public:
    static constexpr const char* kClassName = "DefaultShadow_8_action";
    static constexpr float kRestSeconds = 7.0f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kJumpHeight = 30.0f;
    static constexpr int kJumps = 2;

    static DefaultShadow_8_action* createRuntime();
    void execute(Tool* tool, bool continued) override;
};

// A pulsing tool: only the normal picture shows (the selected one stays hidden), scaling to 1
// over 1.5 s and to 0.85 over 1.5 s, for ever; stores the origins.
class DefaultNext_Scale : public Effect {
public:
    static constexpr const char* kClassName = "DefaultNext_Scale";
    static constexpr float kPulseSeconds = 1.5f;
    static constexpr float kSmallScale = 0.85f;

    static DefaultNext_Scale* createRuntime();
    void execute(Tool* tool, bool continued) override;
};
