#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Pluck, Noise };
enum class FilterMode { None, LowPass, BandPass, HighPass };

/// One sounding note and everything that shapes it. Times in seconds, pitches in Hz.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;
    double dur = 0.1;
    double pitch = 440;
    double to = 0;  ///< glide target; 0 holds the pitch
    double vol = 0.5;
    double attack = 0.005;
    double decay = 0;  ///< time constant towards `sustain`; 0 keeps the attack's level
    double sustain = 1;
    double release = 0.05;
    double vibRate = 0, vibDepth = 0;    ///< Hz, semitones
    double tremRate = 0, tremDepth = 0;  ///< Hz, 0..1
    FilterMode filter = FilterMode::None;
    double cutoff = 0, cutoffTo = 0, q = 0.707;
    double fmRatio = 0, fmIndex = 0;
    double echoDelay = 0, echoGain = 0;
    int echoCount = 0;
    double damp = 0.996;  ///< pluck: loss per pass of the string
    unsigned seed = 1;    ///< noise and pluck
};

/// A parsed recipe: what one clip is made of.
struct Recipe {
    std::string name;   ///< the clip name: the recipe's file name without ".txt"
    double length = 0;  ///< seconds; 0 ends the clip where its last sound does
    bool loop = false;
    double peak = 0.6;  ///< the loudest sample after mixing, 0..1
    std::vector<Voice> voices;
};

/// Reads a recipe file; throws std::runtime_error("FILE:LINE: what") on a fault.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace soundgen
