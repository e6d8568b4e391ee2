// sound_synth.cpp - the synthesiser's building blocks: seeded noise, band-limited
// oscillators, the state-variable filter, the plucked string, the room and the
// sample helpers the effects and the music share.
#include <math.h>

#include "gen/sound.h"

// ------------------------------------------------------------------ noise
void SeedRandom(SynthRandom* r, uint32_t seed) {
    r->state = seed * 2654435761u + 0x9E3779B9u;
    // Zero is a fixed point of xorshift: every shift and xor of 0 gives 0, so the generator would
    // stay stuck on one value.
    if (r->state == 0) r->state = 1;
}

float NextRandom(SynthRandom* r) {
    uint32_t x = r->state;  // xorshift32
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    r->state = x;
    // The state is never 0, so this maps 1..2^32-1 onto -1..1; rounding to float can reach either
    // end exactly.
    return (float)((double)x / 2147483648.0 - 1.0);
}

// ------------------------------------------------------------------ oscillators
// The polyBLEP correction of a step at phase 0 for a phase advance of dt a sample.
static double Blep(double p, double dt) {
    // Just after the step the correction climbs from -1 to 0; just before the wrap it climbs from
    // 0 to 1. A saw at p = 0 thus gives -1 - (-1) = 0, the middle of its jump.
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}

// sin(2 pi p) for p in 0..1 by a folded odd polynomial (error below 1e-5).
static double FastSine(double p) {
    double x = (p < 0.5 ? p : p - 1.0) * 2 * kSynthPi;  // -pi..pi
    // Folds the outer quarters inward, where the polynomial is accurate: p = 0.4 gives 0.8 pi,
    // which becomes 0.2 pi with the same sine.
    if (x > kSynthPi / 2) x = kSynthPi - x;
    else if (x < -kSynthPi / 2) x = -kSynthPi - x;
    double x2 = x * x;
    return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72))));
}

float StepOsc(SynthOsc* o, int wave, double hz, double rate, double pulseWidth) {
    double dt = hz / rate;
    // Below half a cycle the two Blep windows cannot overlap, and the single subtraction at the
    // wrap is enough.
    if (dt > 0.49) dt = 0.49;
    double p = o->phase, v = 0;
    switch (wave) {
    case WAVE_SINE: v = FastSine(p); break;
    case WAVE_TRI: v = 1.0 - 4.0 * fabs(p - 0.5); break;
    case WAVE_SAW: v = 2.0 * p - 1.0 - Blep(p, dt); break;
    case WAVE_SQUARE: {
        double w = pulseWidth > 0.01 && pulseWidth < 0.99 ? pulseWidth : 0.5;
        // The second Blep shifts the phase so the falling edge sits at 0: with w = 0.25, p = 0.25
        // wraps to 0. It is subtracted because that edge goes down.
        v = (p < w ? 1.0 : -1.0) + Blep(p, dt) - Blep(fmod(p + 1.0 - w, 1.0), dt);
        break;
    }
    default: break;
    }
    p += dt;
    if (p >= 1.0) p -= 1.0;
    o->phase = p;
    return (float)v;
}

// ------------------------------------------------------------------ filter
FilterCoef MakeFilter(double hz, double q, double rate) {
    // tan() runs to infinity at half the sample rate, so the cutoff stops short of it.
    double fc = hz < 10 ? 10 : hz > rate * 0.45 ? rate * 0.45 : hz;
    double g = tan(kSynthPi * fc / rate), k = 1.0 / (q > 0.05 ? q : 0.05);
    double a1 = 1.0 / (1.0 + g * (g + k));
    FilterCoef c = {(float)a1, (float)(g * a1), (float)(g * g * a1), (float)k};
    return c;
}

FilterOut RunFilter(SynthFilter* f, float in, const FilterCoef& c) {
    float v3 = in - f->s2;
    float v1 = c.a1 * f->s1 + c.a2 * v3;
    float v2 = f->s2 + c.a2 * f->s1 + c.a3 * v3;
    // Both states advance only after v1 and v2 have been worked out from the old ones. The outputs
    // are ordered low, band, high.
    f->s1 = 2 * v1 - f->s1;
    f->s2 = 2 * v2 - f->s2;
    FilterOut out = {v2, v1, in - c.k * v1 - v2};
    return out;
}

FilterOut StepFilter(SynthFilter* f, float in, double hz, double q, double rate) {
    // Recomputes a tan() per sample, which suits a moving cutoff; for a fixed one, call MakeFilter
    // once and reuse its result with RunFilter.
    return RunFilter(f, in, MakeFilter(hz, q, rate));
}

// ------------------------------------------------------------------ plucked string
void StartPluck(SynthPluck* p, double hz, double rate, double damp, double bright, SynthRandom* r) {
    double period = rate / (hz > 20 ? hz : 20) - 0.5;  // the average adds half a sample
    size_t n = (size_t)period;
    if (n < 2) n = 2;
    double frac = period - (double)n;
    // At 441 Hz and 44100 the period is 99.5: n = 99, frac = 0.5, coefficient 1/3. A frac near 0
    // would push the coefficient towards 1, where the allpass itself rings.
    if (frac < 0.1) {  // keep the allpass coefficient well inside its range
        n--;
        frac += 1.0;
    }
    p->line.assign(n, 0.0f);
    float smooth = 0;
    double b = bright <= 0 ? 0.5 : bright > 1 ? 1 : bright;
    for (size_t i = 0; i < n; i++) {
        smooth += (float)b * (NextRandom(r) - smooth);
        p->line[i] = smooth;
    }
    float mean = 0;
    for (float v : p->line) mean += v;
    mean /= (float)n;
    // The averaging and the allpass both pass a constant offset, so one left in the noise would
    // fade only through loss.
    for (float& v : p->line) v -= mean;
    p->at = 0;
    p->prev = 0;
    p->loss = (float)(damp <= 0 ? 0.996 : damp);
    p->apCoef = (float)((1.0 - frac) / (1.0 + frac));
    p->apIn = p->apOut = 0;
}

float StepPluck(SynthPluck* p) {
    float cur = p->line[p->at];
    float avg = 0.5f * (cur + p->prev) * p->loss;
    p->prev = cur;
    // First-order allpass supplying the fractional part of the delay, which whole cells of the
    // line cannot.
    float ap = p->apCoef * (avg - p->apOut) + p->apIn;
    p->apIn = avg;
    p->apOut = ap;
    p->line[p->at] = ap;
    if (++p->at == p->line.size()) p->at = 0;
    return cur;
}

// ------------------------------------------------------------------ room
void InitReverb(SynthReverb* v, double rate, double size, double damp) {
    static const int kComb[4] = {1116, 1188, 1277, 1356}, kPass[2] = {556, 441};
    double scale = rate / 44100.0;
    for (int i = 0; i < 8; i++) {
        // Combs 0-3 feed the left and 4-7 the right, whose longer delays make the sides differ.
        // The minimum of 1 keeps StepReverb's indexing valid.
        int n = (int)((kComb[i % 4] + (i >= 4 ? 23 : 0)) * scale);
        v->comb[i].assign(n > 1 ? n : 1, 0.0f);
        v->combAt[i] = 0;
        v->combStore[i] = 0;
    }
    for (int i = 0; i < 4; i++) {
        int n = (int)((kPass[i % 2] + (i >= 2 ? 23 : 0)) * scale);
        v->pass[i].assign(n > 1 ? n : 1, 0.0f);
        v->passAt[i] = 0;
    }
    // Gives 0.7..0.98, below 1 so the combs decay.
    v->feedback = (float)(0.7 + 0.28 * (size < 0 ? 0 : size > 1 ? 1 : size));
    v->damp = (float)(damp < 0 ? 0 : damp > 1 ? 1 : damp);
}

void StepReverb(SynthReverb* v, float in, float* left, float* right) {
    float input = in * 0.03f, out[2] = {0, 0};
    for (int i = 0; i < 8; i++) {
        std::vector<float>& line = v->comb[i];
        float y = line[v->combAt[i]];
        // One-pole low-pass inside the loop: higher damp makes the treble die sooner.
        v->combStore[i] = y * (1 - v->damp) + v->combStore[i] * v->damp;
        line[v->combAt[i]] = input + v->combStore[i] * v->feedback;
        if (++v->combAt[i] == line.size()) v->combAt[i] = 0;
        out[i / 4] += y;
    }
    for (int i = 0; i < 4; i++) {
        std::vector<float>& line = v->pass[i];
        float& side = out[i / 2];
        float b = line[v->passAt[i]];
        line[v->passAt[i]] = side + b * 0.5f;
        // side is a reference, so the second allpass of each pair takes the first one's output.
        side = b - side;
        if (++v->passAt[i] == line.size()) v->passAt[i] = 0;
    }
    *left = out[0];
    *right = out[1];
}

// ------------------------------------------------------------------ helpers
double NoteHz(double midiNote) { return 440.0 * pow(2.0, (midiNote - 69.0) / 12.0); }

double Sweep(double from, double to, double x) {
    // A geometric glide needs positive ends; 100 to 400 at x = 0.5 gives 200.
    if (x <= 0 || to <= 0 || from <= 0) return from;
    if (x >= 1) return to;
    return from * pow(to / from, x);
}

float SoftClip(float x) {
    // Linear up to 0.8, then a smooth knee into 1.
    float a = fabsf(x);
    if (a <= 0.8f) return x;
    // tanh starts with slope 1, so the knee joins the line without a corner; an input of 1.0 gives
    // about 0.952.
    float y = 0.8f + 0.2f * tanhf((a - 0.8f) / 0.2f);
    return x < 0 ? -y : y;
}

float PeakOf(const std::vector<float>& s) {
    float peak = 0;
    // Empty or silent input returns 0, so check before dividing by the peak to get a gain.
    for (float v : s) peak = fabsf(v) > peak ? fabsf(v) : peak;
    return peak;
}

void ScaleSamples(std::vector<float>* s, float gain) {
    for (float& v : *s) v *= gain;
}
