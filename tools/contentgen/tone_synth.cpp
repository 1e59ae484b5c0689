/*
 * Builds short sounds from lists of notes: the shape functions at the end return notes, and
 * synthesize renders them into 16-bit samples. Each note is added into one shared float buffer,
 * its waveform scaled by an envelope, so notes may overlap freely. Only the finished sum is
 * squeezed into the sample range. The shapes do not report their total length, so the caller must
 * pass synthesize enough seconds to hold them.
 */
#include "tone_synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

constexpr float kTwoPi = 6.28318530718f;

float envelope(Timbre timbre, float t, float length) {
    switch (timbre) {
        case Timbre::Bell:
            // The decay is scaled to the note's length, so a bell falls to about 3% by its end
            // whether short or long. The floor of 0.05 keeps a zero length from dividing by zero.
            return std::min(1.0f, t / 0.004f) * std::exp(-3.5f * t / std::max(length, 0.05f));
        case Timbre::Pluck:
            return std::min(1.0f, t / 0.003f) * std::exp(-7.0f * t / std::max(length, 0.05f));
        case Timbre::Voice: {
            const float attack = std::min(1.0f, t / 0.04f);
            const float release = std::min(1.0f, (length - t) / 0.05f);
            return std::max(0.0f, attack * release);
        }
        case Timbre::Pad: {
            const float attack = std::min(1.0f, t / 0.15f);
            const float release = std::min(1.0f, (length - t) / 0.2f);
            return std::max(0.0f, attack * release);
        }
    }
    return 0.0f;
}

float waveform(Timbre timbre, float phase, float t) {
    switch (timbre) {
        case Timbre::Bell:
            return std::sin(phase) + 0.4f * std::sin(2.76f * phase) * std::exp(-6 * t) +
                   0.2f * std::sin(5.4f * phase) * std::exp(-10 * t);
        case Timbre::Pluck:
            return std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
        case Timbre::Voice:
            return std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.25f * std::sin(3 * phase) +
                   0.12f * std::sin(4 * phase);
        case Timbre::Pad:
            return std::sin(phase) + 0.2f * std::sin(2 * phase);
    }
    return 0.0f;
}

// Samples past the end of the mix are dropped, but the start is not checked, so it must not be
// negative.
void mixNote(std::vector<float>& mix, const Note& note) {
    const int first = int(note.start * kSampleRate);
    const int count = int(note.length * kSampleRate);
    float phase = 0;
    for (int i = 0; i < count && first + i < int(mix.size()); ++i) {
        const float t = float(i) / kSampleRate;
        float frequency = note.frequency;
        if (note.endFrequency > 0) {
            frequency += (note.endFrequency - note.frequency) * (t / note.length);
        }
        if (note.timbre == Timbre::Voice) frequency *= 1.0f + 0.012f * std::sin(kTwoPi * 5.5f * t);
        // The frequency can change with every sample, so the phase is summed step by step; this
        // keeps the wave continuous through glides and vibrato.
        phase += kTwoPi * frequency / kSampleRate;
        if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
        mix[first + i] += note.volume * envelope(note.timbre, t, note.length) *
                          waveform(note.timbre, phase, t) * 0.5f;
    }
}

}  // namespace

std::vector<int16_t> synthesize(const std::vector<Note>& notes, float seconds) {
    std::vector<float> mix(size_t(seconds * kSampleRate), 0.0f);
    for (const Note& note : notes)
        mixNote(mix, note);
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // tanh stays within -1 and 1, so even a loud pile of notes stays within 30000 and fits 16
        // bits. A sum of 1.0 gives about 22848.
        samples[i] = int16_t(std::lround(std::tanh(mix[i]) * 30000.0f));
    }
    return samples;
}

std::vector<Note> chime(std::vector<float> frequencies, float gap, Timbre timbre) {
    std::vector<Note> notes;
    for (size_t i = 0; i < frequencies.size(); ++i) {
        notes.push_back({gap * i, 0.6f, frequencies[i], 0, 0.5f, timbre});
    }
    return notes;
}

std::vector<Note> sweep(float from, float to, float length, Timbre timbre) {
    return {{0, length, from, to, 0.6f, timbre}};
}

std::vector<Note> voiceLine(float base, int syllables, int seed) {
    static const float steps[] = {1.0f, 1.122f, 1.26f, 1.335f, 1.498f, 1.26f, 1.122f};
    std::vector<Note> notes;
    const float syllable = 0.16f;
    for (int i = 0; i < syllables; ++i) {
        // Stepping by 3 through 7 entries visits each once before repeating: seed 0 starts with
        // entries 0, 3, 6, 2, 5. The seed must not be negative, and seeds 7 apart give the same
        // melody.
        const float f = base * steps[(i * 3 + seed) % 7];
        notes.push_back({i * syllable, syllable * 0.9f, f, f * 1.02f, 0.55f, Timbre::Voice});
    }
    return notes;
}

// Four equal bars each hold a chord an octave down and four plucked notes an octave up, the fourth
// repeating the first. With 8 seconds a bar lasts 2 and a plucked note 0.5. Notes end by
// `seconds`, so none is cut at the loop point.
std::vector<Note> musicLoop(float root, float seconds) {
    static const float chords[4][3] = {{1.0f, 1.26f, 1.498f},
                                       {0.89f, 1.122f, 1.335f},
                                       {0.75f, 0.944f, 1.122f},
                                       {0.84f, 1.0f, 1.26f}};
    std::vector<Note> notes;
    const float bar = seconds / 4;
    for (int c = 0; c < 4; ++c) {
        for (int v = 0; v < 3; ++v) {
            notes.push_back({c * bar, bar, root * chords[c][v] / 2, 0, 0.22f, Timbre::Pad});
        }
        for (int a = 0; a < 4; ++a) {
            notes.push_back({c * bar + a * bar / 4, bar / 4, root * chords[c][a % 3] * 2, 0, 0.25f,
                             Timbre::Pluck});
        }
    }
    return notes;
}

}  // namespace contentgen
