// Sounds encoded to MP3 with the LAME command-line encoder, several at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pack.h"

namespace contentgen {

class Mp3Writer {
public:
    // Queues a mono sound at kSampleRate for `path` (relative to the pack root).
    void add(const std::string& path, std::vector<int16_t> samples);
    size_t pending() const { return sounds_.size(); }

    // Encodes every queued sound into the pack. Without `lame` on the PATH nothing is
    // written (one log line): the game only logs a missing sound. A `lame` that fails
    // fails the run.
    void encodeInto(Pack& pack);

    static std::vector<uint8_t> wavBytes(const std::vector<int16_t>& samples, int sampleRate);

private:
    struct Sound {
        std::string path;
        std::vector<int16_t> samples;
    };
    std::vector<Sound> sounds_;
};

}  // namespace contentgen
