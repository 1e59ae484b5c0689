#pragma once

#include <string>
#include <vector>

namespace hosttest {

struct ProgramResult {
    int exitCode = -1;   // -1 when the program could not start or did not exit normally
    std::string output;  // standard output and standard error together
};

// Runs a program with its arguments (no shell), waiting at most `seconds`. `extraEnvironment`
// entries ("NAME=value") are added to (and override) this process's environment.
ProgramResult runProgram(const std::vector<std::string>& argv, int seconds,
                         const std::vector<std::string>& extraEnvironment = {});

// How many times `piece` occurs in `text` (a program's output).
inline size_t countOf(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace hosttest
