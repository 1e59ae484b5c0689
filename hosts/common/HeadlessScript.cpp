/*
 * Turns the text of a play script into a list of steps, or into the first error with its line
 * number. Each line is split into words, and a table keyed by command name says which arguments to
 * expect, so one routine checks all commands. Nothing is run here; values are only checked and
 * stored.
 */
#include "hosts/common/HeadlessScript.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace host {
namespace {

// The argument pattern of a command, read in the order touch id, numbers, text, optional number. A
// new command needs a table row, plus a check in parseLine if its values have limits of their own.
struct StepShape {
    ScriptStep::Kind kind;
    int numbers;          // how many numbers follow the command (after a touch id, if any)
    bool touchId;         // first argument is an integer touch id
    bool text;            // one word of text follows
    bool optionalNumber;  // one more number may follow the text
};

const std::map<std::string, StepShape>& shapes() {
    using K = ScriptStep::Kind;
    static const std::map<std::string, StepShape> table = {
        {"wait", {K::Wait, 1, false, false, false}},
        {"tap", {K::Tap, 2, false, false, false}},
        {"drag", {K::Drag, 5, false, false, false}},
        {"touch-down", {K::TouchDown, 2, true, false, false}},
        {"touch-move", {K::TouchMove, 2, true, false, false}},
        {"touch-up", {K::TouchUp, 2, true, false, false}},
        {"back", {K::Back, 0, false, false, false}},
        {"background", {K::Background, 0, false, false, false}},
        {"foreground", {K::Foreground, 0, false, false, false}},
        {"screenshot", {K::Screenshot, 0, false, true, false}},
        {"expect-scene", {K::ExpectScene, 0, false, true, true}},
    };
    return table;
}

// Accepts a word only if the whole of it is a finite number: "12px" stops at 'p', while "nan" and
// overflowing values fail the finite test. The empty test is needed because an empty word also
// ends at a terminator. On failure `out` is untouched.
bool parseNumber(const std::string& word, float& out) {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Values too large for a long are clamped by strtol and then fail the upper limit.
bool parseInt(const std::string& word, int& out) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || value < 0 || value > 1000) return false;
    out = static_cast<int>(value);
    return true;
}

// Screenshots land in the folder the runner was given; a name must not lead out of it.
bool isPlainPngName(const std::string& name) {
    const std::string suffix = ".png";
    // The name must be longer than the suffix, so ".png" alone is refused.
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name[0] != '.';
}

// Returns the error text, or nothing on success. `next` is the index of the first unread word:
// "drag 10 20 30 40 0.5" reads five numbers, moves it from 1 to 6 and so matches the six words.
// `words` must not be empty.
std::optional<std::string> parseLine(const std::vector<std::string>& words, ScriptStep& step) {
    const auto found = shapes().find(words[0]);
    if (found == shapes().end()) return "unknown command '" + words[0] + "'";
    const StepShape& shape = found->second;
    step.kind = shape.kind;
    size_t next = 1;
    if (shape.touchId) {
        if (next >= words.size() || !parseInt(words[next], step.touchId))
            return words[0] + " needs a touch id from 0 to 1000";
        ++next;
    }
    for (int i = 0; i < shape.numbers; ++i, ++next) {
        float value = 0;
        if (next >= words.size() || !parseNumber(words[next], value))
            return words[0] + " needs " + std::to_string(shape.numbers) + " numbers";
        step.numbers.push_back(value);
    }
    if (shape.text) {
        if (next >= words.size()) return words[0] + " needs a name";
        step.text = words[next++];
        if (step.kind == ScriptStep::Kind::Screenshot && !isPlainPngName(step.text))
            return "screenshot takes a plain file name ending in .png, without folders";
    }
    if (shape.optionalNumber && next < words.size()) {
        float value = 0;
        if (!parseNumber(words[next++], value)) return words[0] + " takes a number of seconds";
        step.numbers.push_back(value);
    }
    // Every word must be used up, so a trailing remark such as "wait 1 # pause" is an error.
    if (next != words.size()) return "too many arguments for " + words[0];
    // Times cannot run backwards; points may lie left of or below the visible area.
    if (step.kind == ScriptStep::Kind::Drag && !(step.numbers[4] > 0))
        return "drag needs a duration above 0 seconds";
    for (float value : step.numbers) {
        if ((step.kind == ScriptStep::Kind::Wait || step.kind == ScriptStep::Kind::ExpectScene) &&
            value < 0)
            return words[0] + " takes no negative numbers";
    }
    return std::nullopt;
}

}  // namespace

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    Script script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so errors and steps carry the line number an editor shows.
        ++lineNumber;
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;)
            words.push_back(word);
        // Splitting drops leading blanks, so an indented '#' also starts a comment line.
        if (words.empty() || words[0][0] == '#') continue;
        ScriptStep step;
        step.line = lineNumber;
        // One bad line discards the steps gathered so far: the result then has no script.
        if (auto error = parseLine(words, step)) {
            result.error = {lineNumber, *error};
            return result;
        }
        script.steps.push_back(std::move(step));
    }
    result.script = std::move(script);
    return result;
}

}  // namespace host
