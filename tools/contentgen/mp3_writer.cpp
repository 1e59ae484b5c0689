/*
 * Queues sounds in memory and turns them into MP3 files in the pack by running the external `lame`
 * program. encodeInto() writes each sound as a temporary WAV file, starts an encoder on it, waits
 * for its exit and copies the result into the pack. Encoders run in batches: a whole batch is
 * started before the first one is waited for. Whichever way encodeInto() returns, the queue is
 * empty afterwards.
 */
#include "mp3_writer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tone_synth.h"

// POSIX leaves this declaration to the program. Passing it on gives the encoder our environment.
extern char** environ;

namespace contentgen {
namespace {

constexpr size_t kParallelEncoders = 8;

bool lameOnPath() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // An unset PATH falls back to two usual folders. When no colon is left, find() gives npos and
    // min() cuts it to the string's end; start then moves past the size and the loop stops.
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/lame").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Shifts instead of copying memory, so the order does not depend on the host: 0x0102 in two bytes
// gives 2, 1.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// Starts `lame` on one file pair; the argv goes straight to exec, no shell in between.
pid_t startLame(const std::string& wav, const std::string& mp3) {
    std::vector<std::string> args = {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "48",
                                     wav,    mp3};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn
    // call. exec needs the closing null.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Blocks until the child ends and reaps it, so call it once per pid. Death by a signal counts as
// failure too.
bool finished(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path makeTempFolder() {
    // mkdtemp() replaces the X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "contentgen-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

void Mp3Writer::add(const std::string& path, std::vector<int16_t> samples) {
    sounds_.push_back({path, std::move(samples)});
}

std::vector<uint8_t> Mp3Writer::wavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // "WAVEfmt " joins two header fields; the trailing space belongs to the chunk name.
    const std::string riff = "RIFF", wave = "WAVEfmt ", data = "data";
    out.insert(out.end(), riff.begin(), riff.end());
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data. Three
    // samples give 36 + 6 = 42.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.insert(out.end(), wave.begin(), wave.end());
    putLittleEndian(out, 16, 4);              // fmt chunk size
    putLittleEndian(out, 1, 2);               // PCM
    putLittleEndian(out, 1, 2);               // mono
    putLittleEndian(out, sampleRate, 4);      // frames a second
    putLittleEndian(out, sampleRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);               // bytes a frame
    putLittleEndian(out, 16, 2);              // bits a sample
    out.insert(out.end(), data.begin(), data.end());
    putLittleEndian(out, dataBytes, 4);
    for (int16_t s : samples)
        putLittleEndian(out, uint16_t(s), 2);
    return out;
}

void Mp3Writer::encodeInto(Pack& pack) {
    if (sounds_.empty()) return;
    if (!lameOnPath()) {
        std::fprintf(stderr, "contentgen: lame not found; the pack has no sounds\n");
        sounds_.clear();
        return;
    }
    const std::filesystem::path temp = makeTempFolder();
    if (temp.empty()) {
        std::fprintf(stderr, "contentgen: no temporary folder; the pack has no sounds\n");
        sounds_.clear();
        return;
    }
    for (size_t first = 0; first < sounds_.size(); first += kParallelEncoders) {
        const size_t last = std::min(sounds_.size(), first + kParallelEncoders);
        std::vector<pid_t> running;
        // Starting and waiting are separate loops; waiting in this one would run the encoders one
        // by one.
        for (size_t i = first; i < last; ++i) {
            const auto wav = temp / (std::to_string(i) + ".wav");
            const auto mp3 = temp / (std::to_string(i) + ".mp3");
            // A failed start still pushes -1, which keeps running[i - first] lined up with its
            // sound.
            running.push_back(writeFile(wav, wavBytes(sounds_[i].samples, kSampleRate))
                                  ? startLame(wav.string(), mp3.string())
                                  : -1);
        }
        for (size_t i = first; i < last; ++i) {
            const pid_t pid = running[i - first];
            // The check on pid comes first because waitpid(-1) would wait for any child and could
            // take another sound's result.
            if (pid > 0 && finished(pid)) {
                pack.writeBytes(sounds_[i].path, readFile(temp / (std::to_string(i) + ".mp3")));
            } else {
                pack.fail("lame failed on " + sounds_[i].path);
            }
        }
    }
    // With an error code remove_all() does not throw over a leftover folder.
    std::error_code error;
    std::filesystem::remove_all(temp, error);
    sounds_.clear();
}

}  // namespace contentgen
