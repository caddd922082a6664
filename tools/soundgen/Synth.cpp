/*
 * Renders each voice alone into a dry buffer, adds that buffer and its echo copies to one mix,
 * then scales the finished mix to the recipe's peak. Phases, noise, filter memory and string
 * belong to one voice's rendering, so voices meet only in the mix. For a loop, long voices are
 * retuned before they are rendered.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundgen {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double FADE = 0.005;  ///< seconds of fade at the very end of a one-shot clip

/// The same noise for the same seed on every machine.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1 and
    // sounds the same as seed 1.
    explicit Noise(unsigned seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

/// Softens the corners of naive square and saw waves so high notes do not alias harshly.
double PolyBlep(double phase, double step) {
    // `step` is the phase advance per sample, so only the samples next to the wrap are corrected.
    // At phase 0 this gives -1, which lifts a saw from -1 to 0, the middle of its jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A two-pole state-variable filter, stable at any cutoff.
class Filter {
public:
    double Process(double x, double cutoff, double q, FilterMode mode) {
        // The tangent blows up at half the sample rate, so the cutoff is capped at 10804.5 Hz.
        // Coefficients are worked out per sample, which lets the cutoff sweep while ic1_ and ic2_
        // carry the signal's history; `q` must not be 0.
        const double g = std::tan(PI * std::min(cutoff, SAMPLE_RATE * 0.49) / SAMPLE_RATE);
        const double k = 1 / q;
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case FilterMode::LowPass:
                return v2;
            case FilterMode::BandPass:
                return v1;
            case FilterMode::HighPass:
                return x - k * v1 - v2;
            case FilterMode::None:
                break;
        }
        return x;
    }

private:
    double ic1_ = 0, ic2_ = 0;
};

// The release falls in a straight line from the level reached at `dur`, found by one nested call.
// With attack 0.1 and dur 0.05 the note is let go at 0.5, not 1.
double Envelope(const Voice& v, double t) {
    double level = v.attack > 0 && t < v.attack ? t / v.attack : 1;
    if (v.decay > 0 && t >= v.attack)
        level = v.sustain + (1 - v.sustain) * std::exp(-(t - v.attack) / v.decay);
    if (t > v.dur) {
        const double held = Envelope(v, v.dur);
        return v.release > 0 ? held * std::max(0.0, 1 - (t - v.dur) / v.release) : 0;
    }
    return level;
}

// Moves by equal ratios in equal times: 220 to 880 is at 440 halfway. The clamp holds the target
// through the release, where the fraction passes 1.
double Sweep(double from, double to, double fraction) {
    return to > 0 && from > 0 ? from * std::pow(to / from, std::clamp(fraction, 0.0, 1.0)) : from;
}

/// One voice, dry, from its start to the end of its release.
std::vector<double> RenderVoice(const Voice& v) {
    const size_t count = size_t(std::ceil((v.dur + v.release) * SAMPLE_RATE));
    std::vector<double> out(count);
    Noise noise(v.seed);
    Filter filter;
    std::vector<double> string;  // the pluck's delay line
    if (v.wave == Wave::Pluck) {
        // The string's length sets the pitch: 440 Hz gives 50 samples. It is fixed before the
        // loop, so glide and vibrato do not reach a pluck.
        string.resize(std::max<size_t>(2, size_t(std::lround(SAMPLE_RATE / v.pitch))));
        for (double& s : string)
            s = noise.Next();
    }
    double phase = 0, modPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SAMPLE_RATE;
        const double env = Envelope(v, t);
        double freq = Sweep(v.pitch, v.to, t / v.dur);
        if (v.vibDepth != 0) freq *= std::pow(2.0, v.vibDepth * std::sin(2 * PI * v.vibRate * t) / 12);
        const double step = freq / SAMPLE_RATE;
        double s = 0;
        switch (v.wave) {
            case Wave::Sine:
                // The envelope also scales the modulation, so the tone loses overtones as it
                // fades.
                s = std::sin(2 * PI * phase + v.fmIndex * env * std::sin(2 * PI * modPhase));
                break;
            case Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Square:
                // A square jumps twice per cycle, up at 0 and down at 0.5, so the second
                // correction is shifted half a cycle and subtracted.
                s = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) -
                    PolyBlep(std::fmod(phase + 0.5, 1.0), step);
                break;
            case Wave::Saw:
                s = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Wave::Noise:
                s = noise.Next();
                break;
            case Wave::Pluck: {
                const size_t at = i % string.size(), next = (i + 1) % string.size();
                s = string[at];
                // Averaging neighbours wears down high overtones first, while `damp` below 1
                // shrinks the whole string.
                string[at] = 0.5 * (string[at] + string[next]) * v.damp;
                break;
            }
        }
        // Phase is accumulated rather than computed from `t`, so a changing frequency bends the
        // wave without a jump.
        phase = std::fmod(phase + step, 1.0);
        modPhase = std::fmod(modPhase + step * v.fmRatio, 1.0);
        if (v.filter != FilterMode::None) {
            s = filter.Process(s, Sweep(v.cutoff, v.cutoffTo, t / v.dur), v.q, v.filter);
        }
        if (v.tremDepth != 0) s *= 1 - v.tremDepth * (0.5 + 0.5 * std::sin(2 * PI * v.tremRate * t));
        out[i] = s * env * v.vol;
    }
    return out;
}

/// Whole cycles per loop for anything that sounds through the loop, so its end meets its
/// start in phase.
Voice FitToLoop(Voice v, double length) {
    // A voice held for less than the loop keeps its exact pitch. Otherwise, in a 2 s loop, 100.3
    // Hz makes 200.6 cycles, rounded to 201, giving 100.5 Hz; zero stays zero because it means
    // off.
    if (v.dur < length) return v;
    auto fit = [length](double hz) { return hz > 0 ? std::max(1.0, std::round(hz * length)) / length : hz; };
    v.pitch = fit(v.pitch);
    v.to = fit(v.to);
    v.vibRate = fit(v.vibRate);
    v.tremRate = fit(v.tremRate);
    return v;
}

size_t EndOf(const Voice& v) {
    const double end = v.at + v.dur + v.release + v.echoDelay * v.echoCount;
    return size_t(std::ceil(end * SAMPLE_RATE));
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    size_t length = size_t(std::lround(recipe.length * SAMPLE_RATE));
    if (length == 0) {
        for (const Voice& v : recipe.voices)
            length = std::max(length, EndOf(v));
    }
    std::vector<double> mix(length);
    for (const Voice& original : recipe.voices) {
        const Voice v = recipe.loop ? FitToLoop(original, recipe.length) : original;
        const std::vector<double> dry = RenderVoice(v);
        double gain = 1;
        // Copy 0 is the dry sound at full gain; an echoGain of 0.5 then gives 0.5, 0.25 and so on.
        for (int copy = 0; copy <= v.echoCount; ++copy, gain *= v.echoGain) {
            const long start = std::lround((v.at + copy * v.echoDelay) * SAMPLE_RATE);
            for (size_t i = 0; i < dry.size(); ++i) {
                const size_t at = size_t(start) + i;
                if (recipe.loop)
                    mix[at % length] += gain * dry[i];
                else if (at < length)
                    mix[at] += gain * dry[i];
            }
        }
    }
    double loudest = 0;
    for (double s : mix)
        loudest = std::max(loudest, std::abs(s));
    // Since the whole mix is rescaled, `vol` only balances voices against each other. A silent mix
    // gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? recipe.peak / loudest : 0;
    std::vector<float> out(length);
    // 110 samples at this rate, or the whole clip if shorter. A loop gets none, as a fade would
    // leave a dip at the seam.
    const size_t fade = recipe.loop ? 0 : std::min(length, size_t(FADE * SAMPLE_RATE));
    for (size_t i = 0; i < length; ++i) {
        double s = mix[i] * scale;
        if (i + fade >= length && fade > 0) s *= double(length - i) / double(fade);
        out[i] = float(s);
    }
    return out;
}

}  // namespace soundgen
