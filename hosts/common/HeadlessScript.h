#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// One line of a headless play script. Coordinates are design points (y up, origin at the
// bottom left of the visible area), times are seconds of virtual time.
struct ScriptStep {
    enum class Kind {
        Wait,         // wait SECONDS
        Tap,          // tap X Y
        Drag,         // drag X1 Y1 X2 Y2 SECONDS
        TouchDown,    // touch-down ID X Y
        TouchMove,    // touch-move ID X Y
        TouchUp,      // touch-up ID X Y
        Back,         // back
        Background,   // background
        Foreground,   // foreground
        Screenshot,   // screenshot FILE.png (a plain name, written into the output folder)
        ExpectScene,  // expect-scene NAME [SECONDS]: run until the scene is on stage
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<float> numbers;
    int touchId = 0;
    std::string text;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptStep> steps;
};

// Parses a whole script. Blank lines and lines starting with '#' are skipped.
// On the first bad line gives the error instead of a script.
struct ParseResult {
    std::optional<Script> script;
    ScriptError error;
};
ParseResult parseScript(const std::string& text);

}  // namespace host
