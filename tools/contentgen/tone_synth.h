// Short generated sounds: chimes, sweeps, hummed "voice" lines and a little music loop.
#pragma once

#include <cstdint>
#include <vector>

namespace contentgen {

constexpr int kSampleRate = 22050;

enum class Timbre {
    Bell,   // fast attack, long ring, a few inharmonic partials
    Pluck,  // fast attack, quick decay
    Voice,  // soft attack, vibrato and harmonics, like a hummed syllable
    Pad,    // slow attack and release, for music
};

struct Note {
    float start = 0;      // seconds
    float length = 0.2f;  // seconds
    float frequency = 440;
    float endFrequency = 0;  // a glide to this frequency when > 0
    float volume = 0.6f;
    Timbre timbre = Timbre::Bell;
};

// Mono 16-bit samples at kSampleRate, `seconds` long, the notes mixed and soft-clipped.
std::vector<int16_t> synthesize(const std::vector<Note>& notes, float seconds);

// Ready-made shapes used by the scene asset lists.
std::vector<Note> chime(std::vector<float> frequencies, float gap, Timbre timbre = Timbre::Bell);
std::vector<Note> sweep(float from, float to, float length, Timbre timbre = Timbre::Pluck);
// A hummed line of `syllables` notes walking around `base`; `seed` varies the melody.
std::vector<Note> voiceLine(float base, int syllables, int seed);
// A looping bar of a few chords and an arpeggio over them.
std::vector<Note> musicLoop(float root, float seconds);

}  // namespace contentgen
