// sound_music.cpp - the music: reads the scores of music.txt, plays each track's
// form section by section through its voices (a small sequencer over the
// instruments below), renders the loop circularly so that every tail wraps into
// its start, and writes "bgm_0N.mp3".
#include <math.h>
#include <stdio.h>

#include <set>
#include <thread>

#include "gen/gen.h"
#include "gen/sound.h"
#include "gen/textdata.h"
#include "writer/mixwriter.h"

// Scores become sound in two stages that meet in ContentDef. LoadMusicSet parses the list into
// tracks, voices, sections and plays, and refuses names, steps and chords that the renderer would
// later look up without checking. BuildMusic must run after it: it gives each track a thread,
// where RenderTrack turns steps into NoteSpec values, RenderNote adds them to one mono bus per
// voice, and the buses are panned, reverberated and levelled before EncodeMp3. The threads only
// read the set and write their own result slots. FormBeats gives the length used by the loader's
// check, the renderer and the manifest alike.
enum { MUSIC_TRACKS_MAX = 9 };

// ------------------------------------------------------------------ instruments
struct InstrumentDef {
    const char* type;
    // "chord" counts degrees from the current chord's root, "key" from the track's scale, and
    // "drum" takes hits instead of notes; a voice may override it with follow=.
    const char* follow;          // the voice's default
    int octave;
    // Units as RenderNote uses them: attack, decay and release in seconds, lp and freq in Hz,
    // detune in cents, vib in semitones either way. A 0 in the table marks a value that the
    // instrument's branch does not use or an effect that is off.
    double attack, decay, release, lp, detune, vib, freq, bright;
};

// Row order is part of the contract: InstrumentOf returns the row index as an Instrument value, so
// a row added or moved here needs the same change in the enum below.
static const InstrumentDef kInstruments[] = {
    //  type       follow   oct  attack decay release  lp    detune vib   freq  bright
    {"bass",     "chord", 2, 0.004, 0.6,  0.06,  700,  0,     0,    0,    0},
    {"pad",      "chord", 3, 0.35,  0,    0.9,   1600, 9,     0,    0,    0},
    {"strings",  "chord", 4, 0.12,  0,    0.4,   3200, 7,     0.08, 0,    0},
    {"choir",    "chord", 4, 0.3,   0,    0.6,   0,    8,     0.1,  0,    0},
    {"pluck",    "key",   4, 0.001, 1.2,  0.05,  0,    0,     0,    0,    0.7},
    {"lead",     "key",   5, 0.03,  0,    0.08,  2600, 0,     0.15, 0,    0},
    {"brass",    "key",   4, 0.03,  0,    0.15,  2400, 6,     0.05, 0,    0},
    {"bell",     "key",   5, 0.001, 1.5,  0.1,   0,    0,     0,    0,    0},
    {"kick",     "drum",  0, 0,     0.18, 0,     0,    0,     0,    45,   0},
    {"snare",    "drum",  0, 0,     0.12, 0,     0,    0,     0,    185,  0},
    {"hat",      "drum",  0, 0,     0.03, 0,     0,    0,     0,    7000, 0},
    {"tom",      "drum",  0, 0,     0.25, 0,     0,    0,     0,    110,  0},
    {"timpani",  "drum",  2, 0,     0.9,  0,     0,    0,     0,    0,    0},
    {"frame",    "drum",  0, 0,     0.2,  0,     0,    0,     0,    90,   0},
    {"shaker",   "drum",  0, 0,     0.04, 0,     0,    0,     0,    6000, 0},
    {"cymbal",   "drum",  0, 0,     1.2,  0,     0,    0,     0,    420,  0},
};

// Returns null for an unknown type. ParseVoiceLine turns that into an error, which is why
// RenderTrack can use the result without a test.
static const InstrumentDef* FindInstrument(const std::string& type) {
    for (const InstrumentDef& d : kInstruments)
        if (type == d.type) return &d;
    return nullptr;
}

// Same order as kInstruments. The drums must also stay together at the end, because RenderNote
// takes anything from INS_KICK upward for a drum.
enum Instrument {
    INS_BASS, INS_PAD, INS_STRINGS, INS_CHOIR, INS_PLUCK, INS_LEAD, INS_BRASS, INS_BELL,
    INS_KICK, INS_SNARE, INS_HAT, INS_TOM, INS_TIMPANI, INS_FRAME, INS_SHAKER, INS_CYMBAL,
};

static int InstrumentOf(const std::string& type) {
    for (size_t i = 0; i < sizeof kInstruments / sizeof kInstruments[0]; i++)
        if (type == kInstruments[i].type) return (int)i;
    // Not reached for loaded voices, since their type was already found in the same table.
    return INS_BASS;
}

// The sound of one note, everything but the level and the pan.
struct NoteSpec {
    int instrument;
    // For drums other than the timpani hz merely carries freq, and RenderNote takes their length
    // from decay, not from dur.
    double hz, vel, dur;         // dur: until the note is let go
    double attack, decay, release, lp, detune, vib, freq, bright;
    // Starts the note's own random generator, which feeds the noise parts and the pluck.
    int seed;
};

// Zero or less means "not given", so a score cannot switch a default off: detune=0 on a pad still
// gives 9 cents, while detune=0.01 makes it nearly vanish.
static double Pick(double voice, double def) { return voice > 0 ? voice : def; }

// At 44100 Hz this is about 2756 updates a second, which spares an exp, sin or filter computation
// at each sample.
enum { CONTROL_BLOCK = 16 };  // samples between updates of the slow controls

// Adds the note to `mono` from sample `at` (wrapping around a loop of `wrap`
// samples; 0: no wrap). Pitch, filter and envelope controls move every
// CONTROL_BLOCK samples; the oscillators run at every sample.
static void RenderNote(const NoteSpec& n, int rate, size_t at, size_t wrap, std::vector<float>* mono) {
    // A generator per note makes its noise depend on the seed alone, not on which notes or tracks
    // were rendered before it.
    SynthRandom rnd;
    SeedRandom(&rnd, (uint32_t)n.seed);
    // Decided by the instrument, not by the voice's follow, so a kick whose voice follows the key
    // still gets a drum's length and envelope.
    int ins = n.instrument, drum = ins >= INS_KICK;
    double hold = n.dur;
    // Plucks and bells ring for at least their decay time however short the step is: a 0.2 s pluck
    // with decay 1.2 and release 0.05 lasts 1.25 s.
    if (ins == INS_PLUCK || ins == INS_BELL) hold = n.dur > n.decay ? n.dur : n.decay;
    // After 4.5 decay times exp(-t / decay) is down to about 1 percent, so little is lost by
    // stopping there. A kick with decay 0.18 lasts 0.83 s.
    double len = drum ? n.decay * 4.5 + 0.02 : hold + n.release;
    if (len > 8) len = 8;
    size_t count = (size_t)(len * rate);
    // Six oscillators because the cymbal needs that many; the timpani uses four and the others
    // three or fewer. Their phases and the filter states must live across the whole note, so they
    // sit outside the sample loop.
    SynthOsc osc[6] = {};
    SynthFilter f1 = {0, 0}, f2 = {0, 0}, f3 = {0, 0};
    // A starting value only. Instruments with a fixed filter replace it below, and those with a
    // moving one replace it at sample 0, in the first control update.
    FilterCoef c1 = MakeFilter(1000, 0.7, rate), c2 = c1, c3 = c1;
    SynthPluck pluck;
    if (ins == INS_PLUCK) StartPluck(&pluck, n.hz, rate, 0.9965, n.bright, &rnd);
    // Three resonant bands at fixed frequencies shape the vowel. They stay put while the pitch
    // moves, so they are set once here and not in the control block.
    if (ins == INS_CHOIR) {
        c1 = MakeFilter(750, 5, rate);
        c2 = MakeFilter(1150, 6, rate);
        c3 = MakeFilter(2800, 7, rate);
    } else if (ins == INS_SNARE) {
        c1 = MakeFilter(1800, 0.7, rate);
    } else if (ins == INS_HAT) {
        c1 = MakeFilter(n.freq, 0.8, rate);
    } else if (ins == INS_TOM || ins == INS_FRAME) {
        c1 = MakeFilter(900, 1.2, rate);
    } else if (ins == INS_TIMPANI) {
        c1 = MakeFilter(600, 1, rate);
    } else if (ins == INS_SHAKER) {
        c1 = MakeFilter(n.freq, 1.5, rate);
    } else if (ins == INS_CYMBAL) {
        c1 = MakeFilter(5000, 0.7, rate);
    }
    static const double kTimpani[4] = {1, 1.5, 1.99, 2.44};
    static const double kCymbal[6] = {1, 1.47, 2.09, 2.56, 3.31, 4.12};
    // The ratio for the detuned oscillators: 9 cents give 1.0052, so a 440 Hz pad sounds at about
    // 437.7, 440 and 442.3 Hz.
    double cents = pow(2.0, n.detune / 1200.0);
    // The meaning of e1 to e3 depends on the instrument: e1 is a frequency for the kick, tom and
    // frame, an FM depth for the bell and a level for the snare. Where layers fade at different
    // speeds, env stays 1 and they carry the decay.
    double hz = n.hz, env = 1, e1 = 1, e2 = 1, e3 = 1, part[4] = {1, 1, 1, 1};
    size_t j = wrap ? at % wrap : at;  // where the sample lands
    for (size_t i = 0; i < count; i++) {
        if (i % CONTROL_BLOCK == 0) {
            double t = (double)i / rate;
            // Vibrato waits 0.18 s, and its sine starts from zero there, so the pitch does not
            // jump. A vib of 0.15 swings 0.15 semitone up and down, 5.2 times a second.
            double vib = n.vib > 0 && t > 0.18 ? pow(2.0, n.vib / 12.0 * sin(2 * kSynthPi * 5.2 * (t - 0.18))) : 1;
            hz = n.hz * vib;
            env = 1;
            switch (ins) {
            case INS_BASS:
                // The filter opens at four times lp and closes within a few multiples of 70 ms:
                // from 2800 Hz towards 700 with the default. The envelope meets the attack at 1
                // and then sinks towards 0.65, so a held bass note does not die away.
                c1 = MakeFilter(n.lp * (1 + 3 * exp(-t / 0.07)), 0.9, rate);
                env = t < n.attack ? t / n.attack : 0.65 + 0.35 * exp(-(t - n.attack) / n.decay);
                break;
            case INS_PAD:
            case INS_STRINGS:
                c1 = MakeFilter(n.lp * (1 + 0.15 * sin(2 * kSynthPi * 0.3 * t)), 0.6, rate);
                env = t < n.attack ? t / n.attack : 1;
                break;
            case INS_CHOIR: env = t < n.attack ? t / n.attack : 1; break;
            case INS_LEAD:
                c1 = MakeFilter(n.lp, 0.8, rate);
                env = t < n.attack ? t / n.attack : 0.85 + 0.15 * exp(-(t - n.attack) / 0.2);
                break;
            case INS_BRASS: {
                double open = t < 0.09 ? t / 0.09 : 1;
                // Opens from a fifth of the cutoff in 90 ms, and louder notes are brighter: with
                // lp 2400 and vel 0.8 the filter ends at 2208 Hz.
                c1 = MakeFilter(n.lp * (0.2 + 0.8 * open) * (0.6 + 0.4 * n.vel), 0.7, rate);
                env = t < n.attack ? t / n.attack : 1;
                break;
            }
            case INS_BELL:
                // The modulation depth falls faster than the level does, so the strike is bright
                // and the ring is close to a pure tone.
                e1 = 2.5 * exp(-t / 0.3);
                env = t < 0.002 ? t / 0.002 : exp(-t / n.decay);
                break;
            case INS_KICK:
                // The pitch drops from 140 Hz to freq with a time constant of 25 ms; that drop
                // makes the thump.
                e1 = n.freq + (140 - n.freq) * exp(-t / 0.025);
                env = exp(-t / n.decay);
                break;
            case INS_SNARE:
                e1 = exp(-t / 0.05);
                e2 = exp(-t / n.decay);
                e3 = 1 + 0.3 * exp(-t / 0.01);
                break;
            case INS_HAT: env = exp(-t / n.decay); break;
            case INS_TOM:
            case INS_FRAME:
                e1 = n.freq * (1 + 0.5 * exp(-t / 0.04));
                e2 = exp(-t / n.decay);
                e3 = exp(-t / 0.04);
                break;
            case INS_TIMPANI:
                e1 = 1 + 0.02 * exp(-t / 0.05);
                // Higher partials start weaker and fade sooner: with decay 0.9 their time
                // constants are 0.9, 0.45, 0.3 and 0.225 s, and their levels 1, 1/2, 1/3 and 1/4.
                for (int k = 0; k < 4; k++) part[k] = exp(-t / (n.decay / (1 + k))) / (1 + k);
                e3 = exp(-t / 0.02);
                break;
            case INS_SHAKER: env = (t < 0.01 ? t / 0.01 : 1) * exp(-t / n.decay); break;
            case INS_CYMBAL: env = (t < 0.002 ? t / 0.002 : 1) * exp(-t / n.decay); break;
            default: break;
            }
            // Reaches zero exactly at hold + release, where the note's count ends. The division
            // needs a release above zero, which holds because each pitched instrument's default is
            // positive and Pick ignores anything that is not.
            if (!drum && t > hold) env *= 1 - (t - hold) / n.release;  // let go
            // An exponential never reaches zero, so the last fifth is drawn down in a straight
            // line to end without a click. For the 0.83 s kick this starts at 0.664 s.
            if (drum && t > len * 0.8) env *= (len - t) / (len * 0.2);  // the last of the ring
            if (env < 0) env = 0;
        }
        double v = 0;
        switch (ins) {
        case INS_BASS:
            v = 0.7 * StepOsc(&osc[0], WAVE_SAW, hz, rate, 0) + 0.5 * StepOsc(&osc[1], WAVE_SQUARE, hz, rate, 0.5);
            v = RunFilter(&f1, (float)v, c1).low;
            break;
        case INS_PAD:
        case INS_STRINGS:
            v = StepOsc(&osc[0], WAVE_SAW, hz / cents, rate, 0) + StepOsc(&osc[1], WAVE_SAW, hz, rate, 0) +
                StepOsc(&osc[2], WAVE_SAW, hz * cents, rate, 0);
            v = RunFilter(&f1, (float)(v * 0.4), c1).low;
            break;
        case INS_CHOIR: {
            // One sum feeds all three filters, so it is stepped once per sample; stepping the
            // oscillators for each band would raise the pitch.
            float s = StepOsc(&osc[0], WAVE_SAW, hz / cents, rate, 0) + StepOsc(&osc[1], WAVE_SAW, hz * cents, rate, 0);
            v = RunFilter(&f1, s, c1).band + 0.5 * RunFilter(&f2, s, c2).band + 0.25 * RunFilter(&f3, s, c3).band;
            break;
        }
        case INS_PLUCK: v = StepPluck(&pluck); break;
        case INS_LEAD:
            v = 0.6 * StepOsc(&osc[0], WAVE_SAW, hz, rate, 0) + 0.4 * StepOsc(&osc[1], WAVE_SQUARE, hz, rate, 0.3) +
                0.05 * NextRandom(&rnd);
            v = RunFilter(&f1, (float)v, c1).low;
            break;
        case INS_BRASS:
            v = StepOsc(&osc[0], WAVE_SAW, hz / cents, rate, 0) + StepOsc(&osc[1], WAVE_SAW, hz * cents, rate, 0);
            // The tanh bends the filtered wave, which adds harmonics and keeps the value between
            // -1 and 1.
            v = tanh(1.5 * RunFilter(&f1, (float)(v * 0.6), c1).low);
            break;
        case INS_BELL: {
            double m = StepOsc(&osc[1], WAVE_SINE, hz * 3.5, rate, 0);
            // The carrier's phase is advanced by hand because the modulator has to be added inside
            // the sine. The floor keeps the phase in 0..1, so precision does not suffer on long
            // notes.
            v = sin(2 * kSynthPi * osc[0].phase + e1 * m) + 0.3 * StepOsc(&osc[2], WAVE_SINE, hz * 2, rate, 0);
            osc[0].phase += hz / rate;
            osc[0].phase -= floor(osc[0].phase);
            break;
        }
        case INS_KICK:
            // The click is noise over the first 3 ms, 132 samples at 44100 Hz.
            v = StepOsc(&osc[0], WAVE_SINE, e1, rate, 0) + (i < (size_t)(0.003 * rate) ? 0.4 * NextRandom(&rnd) : 0);
            break;
        case INS_SNARE:
            v = 0.7 * StepOsc(&osc[0], WAVE_TRI, n.freq * e3, rate, 0) * e1 +
                0.8 * RunFilter(&f1, NextRandom(&rnd), c1).high * e2;
            break;
        case INS_HAT: v = RunFilter(&f1, NextRandom(&rnd), c1).high; break;
        case INS_TOM:
        case INS_FRAME:
            v = StepOsc(&osc[0], WAVE_SINE, e1, rate, 0) * e2 +
                (ins == INS_FRAME ? 0.5 : 0.25) * RunFilter(&f1, NextRandom(&rnd), c1).band * e3;
            break;
        case INS_TIMPANI:
            for (int k = 0; k < 4; k++) v += StepOsc(&osc[k], WAVE_SINE, hz * kTimpani[k] * e1, rate, 0) * part[k];
            v += 0.3 * RunFilter(&f1, NextRandom(&rnd), c1).band * e3;
            break;
        case INS_SHAKER: v = RunFilter(&f1, NextRandom(&rnd), c1).band; break;
        case INS_CYMBAL:
            // Ratios that are not whole numbers keep the squares from fusing into one pitch. At
            // freq 420 they run from 420 to about 1730 Hz, and the high-pass at 5000 Hz leaves
            // mostly their harmonics.
            for (int k = 0; k < 6; k++) v += 0.15 * StepOsc(&osc[k], WAVE_SQUARE, n.freq * kCymbal[k], rate, 0.5);
            v = RunFilter(&f1, (float)(v + 0.6 * NextRandom(&rnd)), c1).high;
            break;
        default: break;
        }
        // Ends a note that runs past a buffer without wrap. In a loop the wrap equals the buffer's
        // length in RenderTrack, so j turns back to 0 first and this does not fire.
        if (j >= mono->size()) break;
        (*mono)[j] += (float)(v * env * n.vel);
        // With wrap 0 the comparison cannot hold, since j is at least 1 after the increment.
        if (++j == wrap) j = 0;
    }
}

// ------------------------------------------------------------------ reading
static int NoteClass(char letter, char accidental, int* pc) {
    // Semitones above C. The sum is brought back into 0..11 afterwards, so "Cb" becomes 11 and
    // "B#" becomes 0; kNames and the root arithmetic in StepNotes depend on that range.
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (letter < 'A' || letter > 'G') return 0;
    *pc = kLetter[letter - 'A'] + (accidental == '#' ? 1 : accidental == 'b' ? -1 : 0);
    *pc = (*pc + 12) % 12;
    return 1;
}

// "Dm", "Bb", "A7", "Fmaj7:2" (for two beats; a whole bar without).
static int ParseChord(const std::string& s, int meter, MusicChord* c) {
    std::string sym = s;
    c->beats = meter;
    size_t colon = s.find(':');
    // "Fmaj7:2" splits into the symbol "Fmaj7" and 2 beats; the symbol then gives root 5 and tones
    // 0, 4, 7, 11. Zero or negative beats are refused, so each chord takes up time in its section.
    if (colon != std::string::npos) {
        sym = s.substr(0, colon);
        if (!ParseNumber(s.substr(colon + 1), &c->beats) || c->beats <= 0) return 0;
    }
    if (sym.empty()) return 0;
    size_t q = 1;
    char acc = sym.size() > 1 && (sym[1] == '#' || sym[1] == 'b') ? sym[1] : 0;
    if (acc) q = 2;
    if (!NoteClass(sym[0], acc, &c->root)) return 0;
    struct Quality {
        const char* name;
        std::vector<int> tones;
    };
    // Semitones above the root. Order matters: StepNotes reads entry 1 as the third, entry 2 as
    // the fifth and entry 3 as the seventh.
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},   {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},       {"5", {0, 7}},           {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
    };
    std::string quality = sym.substr(q);
    for (const Quality& k : kQualities)
        if (quality == k.name) {
            c->tones = k.tones;
            return 1;
        }
    return 0;
}

static int ParseScale(const std::string& name, std::vector<int>* scale) {
    struct Named {
        const char* name;
        std::vector<int> steps;
    };
    // Each scale has exactly seven steps, because StepNotes indexes it with degree modulo 7. A
    // scale of another size would need a change there too.
    static const Named kScales[] = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    };
    for (const Named& s : kScales)
        if (name == s.name) {
            *scale = s.steps;
            return 1;
        }
    return 0;
}

// A pattern's steps: with blanks, one token a step; without, one character a step.
// Bar lines '|' are for the reader.
static std::vector<std::string> SplitSteps(const std::string& text) {
    std::vector<std::string> out;
    // A single blank anywhere switches the whole text to tokens. "x..x|x..." gives eight steps,
    // while "1 - 5, 3!" gives four; multi-character steps therefore need blanks.
    if (text.find(' ') == std::string::npos) {
        for (char c : text)
            if (c != '|') out.push_back(std::string(1, c));
        return out;
    }
    std::string spaced = text;
    for (char& c : spaced)
        if (c == '|') c = ' ';
    size_t i = 0;
    while (i < spaced.size()) {
        size_t j = spaced.find(' ', i);
        if (j == std::string::npos) j = spaced.size();
        // Runs of blanks and replaced bar lines yield no empty steps.
        if (j > i) out.push_back(spaced.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// A note of a token: [#|b] digit, then ' (octave up) or , (down) marks.
static int ParseNoteToken(const std::string& t, int* alter, int* degree, int* octaves) {
    size_t i = 0;
    *alter = 0;
    // "b3'" gives alter -1, degree 3 and octaves 1. Velocity marks must have been stripped before,
    // as any other trailing character fails.
    if (i < t.size() && (t[i] == '#' || t[i] == 'b')) *alter = t[i++] == '#' ? 1 : -1;
    if (i >= t.size() || t[i] < '1' || t[i] > '9') return 0;
    *degree = t[i++] - '0';
    *octaves = 0;
    for (; i < t.size(); i++) {
        if (t[i] == '\'') (*octaves)++;
        else if (t[i] == ',') (*octaves)--;
        else return 0;
    }
    return 1;
}

// The velocity marks at a token's end: ! strong, ? soft.
static std::string StripMarks(const std::string& t, double* vel) {
    std::string s = t;
    *vel = 0.8;
    // Marks are taken from the end, so with several the leftmost decides: "5!?" ends at 1.0.
    // Without a mark the velocity is 0.8.
    while (!s.empty() && (s.back() == '!' || s.back() == '?')) {
        *vel = s.back() == '!' ? 1.0 : 0.5;
        s.pop_back();
    }
    return s;
}

// Accepts just what RenderTrack and StepNotes can play, so those ignore parse failures. A new kind
// of step has to be added here as well as there.
static int CheckToken(const std::string& tok, const std::string& follow) {
    if (tok == "." || tok == "-") return 1;
    if (follow == "drum") return tok == "x" || tok == "X" || tok == "o";
    double vel;
    std::string s = StripMarks(tok, &vel);
    // "c" stands for the whole chord and is accepted only alone; "c+5" fails in the note parser,
    // as does an empty part in "1++5".
    if (s == "c") return 1;
    size_t start = 0;
    for (;;) {
        size_t plus = s.find('+', start);
        std::string part = s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        int a, d, o;
        if (!ParseNoteToken(part, &a, &d, &o)) return 0;
        if (plus == std::string::npos) return 1;
        start = plus + 1;
    }
}

// The pointer leads into t->voices, so adding a voice can invalidate it.
static MusicVoice* FindVoice(MusicTrack* t, const std::string& name) {
    for (MusicVoice& v : t->voices)
        if (v.name == name) return &v;
    return nullptr;
}

static double SectionBeats(const MusicSection& s) {
    double b = 0;
    for (const MusicChord& c : s.chords) b += c.beats;
    return b;
}

static double FormBeats(const MusicTrack& t) {
    double b = 0;
    // A section counts as often as the form names it. Section names are unique within a track, so
    // each entry matches once.
    for (const std::string& name : t.form)
        for (const MusicSection& s : t.sections)
            if (s.name == name) b += SectionBeats(s);
    return b;
}

static int ParseTrackLine(const std::string& list, const DataLine& l, MusicTrack* t) {
    const std::vector<std::string>& f = l.f;
    *t = MusicTrack();
    t->meter = 4;
    t->loop = 1;
    t->level = 0.85;
    t->verb = 0.3;
    t->tail = 2;
    t->line = l.line;
    t->scale = {0, 2, 4, 5, 7, 9, 11};
    if (f.size() < 4 || !IsText(f.back()) || !ParseInt(f[1], &t->number) || t->number < 1 ||
        t->number > MUSIC_TRACKS_MAX)
        return DataFail(list, l.line, "expected: track N FILE options \"what\"");
    t->file = f[2];
    // The name has room for a single digit, which fits the limit of nine tracks.
    char want[32];
    snprintf(want, sizeof want, "bgm_0%d.mp3", t->number);
    if (t->file != want) return DataFail(list, l.line, std::string("track's file must be ") + want);
    t->what = TextOf(f.back());
    for (size_t i = 3; i + 1 < f.size(); i++) {
        std::string name, v;
        int ok = SplitOption(f[i], &name, &v);
        if (ok && name == "tempo") ok = ParseNumber(v, &t->tempo) && t->tempo >= 30 && t->tempo <= 240;
        else if (ok && name == "meter") ok = ParseInt(v, &t->meter) && t->meter >= 2 && t->meter <= 7;
        else if (ok && name == "key") ok = NoteClass(v.empty() ? 0 : v[0], v.size() > 1 ? v[1] : 0, &t->keyRoot) &&
                                           v.size() <= 2;
        else if (ok && name == "scale") ok = ParseScale(v, &t->scale);
        else if (ok && name == "loop") ok = ParseInt(v, &t->loop) && (t->loop == 0 || t->loop == 1);
        else if (ok && name == "level") ok = ParseNumber(v, &t->level) && t->level > 0 && t->level <= 0.92;
        else if (ok && name == "verb") ok = ParseNumber(v, &t->verb) && t->verb >= 0 && t->verb <= 2;
        else if (ok && name == "tail") ok = ParseNumber(v, &t->tail) && t->tail >= 0 && t->tail <= 8;
        else ok = 0;
        if (!ok) return DataFail(list, l.line, "bad track option " + f[i]);
    }
    if (t->tempo <= 0) return DataFail(list, l.line, "a track needs tempo=");
    return 1;
}

static int ParseVoiceLine(const std::string& list, const DataLine& l, MusicTrack* t) {
    const std::vector<std::string>& f = l.f;
    MusicVoice v = MusicVoice();
    if (f.size() < 3 || FindVoice(t, f[1])) return DataFail(list, l.line, "expected: voice NAME TYPE options, a new name");
    v.name = f[1];
    v.type = f[2];
    const InstrumentDef* d = FindInstrument(v.type);
    if (!d) return DataFail(list, l.line, "unknown instrument " + v.type);
    // Only follow and octave are copied from the instrument now. The sound values stay 0 unless
    // the line sets them, and RenderTrack fills those through Pick.
    v.follow = d->follow;
    v.octave = d->octave;
    v.vol = 0.5;
    v.verb = 0.2;
    size_t end = f.size();
    if (IsText(f.back())) {
        v.what = TextOf(f.back());
        end--;
    }
    struct Field {
        const char* name;
        // A pointer to member lets one loop parse all the plain numeric options; a new one needs
        // only a row in the table.
        double MusicVoice::*at;
    };
    static const Field kFields[] = {
        {"vol", &MusicVoice::vol},     {"pan", &MusicVoice::pan},       {"verb", &MusicVoice::verb},
        {"lp", &MusicVoice::lp},       {"a", &MusicVoice::attack},      {"d", &MusicVoice::decay},
        {"r", &MusicVoice::release},   {"detune", &MusicVoice::detune}, {"vib", &MusicVoice::vib},
        {"freq", &MusicVoice::freq},   {"bright", &MusicVoice::bright},
    };
    for (size_t i = 3; i < end; i++) {
        std::string name, val;
        int ok = SplitOption(f[i], &name, &val), done = 0;
        for (const Field& k : kFields)
            if (ok && name == k.name) {
                ok = ParseNumber(val, &(v.*k.at));
                done = 1;
            }
        if (!done && ok && name == "oct") ok = ParseInt(val, &v.octave) && v.octave >= 0 && v.octave <= 7;
        else if (!done && ok && name == "follow") ok = val == "chord" || val == "key" || val == "drum";
        else if (!done) ok = 0;
        // Assigned only after the value passed the test above, since CheckToken and StepNotes
        // branch on this string.
        if (ok && name == "follow") v.follow = val;
        if (!ok) return DataFail(list, l.line, "bad voice option " + f[i]);
    }
    if (v.pan < -1 || v.pan > 1 || v.vol < 0 || v.vol > 2) return DataFail(list, l.line, "pan -1..1, vol 0..2");
    t->voices.push_back(v);
    return 1;
}

//   track N bgm_0N.mp3 tempo=BPM [meter= key= scale= loop= level= verb= tail=] "what"
//   voice NAME INSTRUMENT [options] ["what"]
//   section NAME [like=OTHER] "chords"
//   play VOICE [grid=STEPS] [oct=+-N] "pattern"
//   form NAME NAME ...
int LoadMusicSet(const std::string& dataDir, const std::string& list, int rate, const std::string& what,
                 ContentDef* content) {
    if (rate != 44100) return DataFail("manifest.txt", 0, "music: the rate is 44100");
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, list, &lines)) return 0;
    // The set is built aside and appended to the content only after the last check, so a failed
    // load adds nothing.
    MusicSetDef set = MusicSetDef();
    set.list = list;
    set.what = what;
    set.rate = rate;
    set.kbps = 112;
    std::set<int> seen;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        // Fetched anew for each line, because adding a track can move the vector's elements.
        MusicTrack* t = set.tracks.empty() ? nullptr : &set.tracks.back();
        if (f[0] == "bitrate") {
            if (f.size() != 2 || !ParseInt(f[1], &set.kbps) || set.kbps < 64 || set.kbps > 192)
                return DataFail(list, l.line, "bitrate: kbit/s 64..192");
        } else if (f[0] == "track") {
            MusicTrack n;
            if (!ParseTrackLine(list, l, &n)) return 0;
            if (!seen.insert(n.number).second) return DataFail(list, l.line, "track listed twice");
            set.tracks.push_back(n);
        } else if (!t) {
            return DataFail(list, l.line, "a track line comes first");
        } else if (f[0] == "voice") {
            if (!ParseVoiceLine(list, l, t)) return 0;
        } else if (f[0] == "section") {
            if (f.size() < 3 || !IsText(f.back())) return DataFail(list, l.line, "expected: section NAME \"chords\"");
            MusicSection s = MusicSection();
            s.name = f[1];
            for (const MusicSection& o : t->sections)
                if (o.name == s.name) return DataFail(list, l.line, "section listed twice");
            if (f.size() == 4) {
                std::string name, v;
                const MusicSection* from = nullptr;
                if (SplitOption(f[2], &name, &v) && name == "like")
                    for (const MusicSection& o : t->sections)
                        if (o.name == v) from = &o;
                if (!from) return DataFail(list, l.line, "like= names a section listed before");
                // Copies the patterns but not the chords. The source is complete by now, as play
                // lines only go to the latest section; those that follow here replace the copies
                // voice by voice.
                s.plays = from->plays;
            } else if (f.size() != 3) {
                return DataFail(list, l.line, "expected: section NAME [like=OTHER] \"chords\"");
            }
            // The added blank forces token mode. Without it a section with the single chord "Dm"
            // would be split into "D" and "m".
            for (const std::string& c : SplitSteps(TextOf(f.back()) + " ")) {
                MusicChord chord;
                if (!ParseChord(c, t->meter, &chord)) return DataFail(list, l.line, "bad chord " + c);
                s.chords.push_back(chord);
            }
            if (s.chords.empty()) return DataFail(list, l.line, "a section has chords");
            t->sections.push_back(s);
        } else if (f[0] == "play") {
            if (t->sections.empty() || f.size() < 3 || !IsText(f.back()))
                return DataFail(list, l.line, "expected, inside a section: play VOICE [options] \"pattern\"");
            MusicPlay p = MusicPlay();
            p.voice = f[1];
            // Steps to a bar: 16 are sixteenths in a 4/4 track, 12 are triplets.
            p.grid = 16;
            const MusicVoice* v = FindVoice(t, p.voice);
            if (!v) return DataFail(list, l.line, "unknown voice " + p.voice);
            for (size_t i = 2; i + 1 < f.size(); i++) {
                std::string name, val;
                int ok = SplitOption(f[i], &name, &val);
                if (ok && name == "grid") ok = ParseInt(val, &p.grid) && p.grid >= 1 && p.grid <= 48;
                else if (ok && name == "oct") ok = ParseInt(val, &p.shift) && p.shift >= -3 && p.shift <= 3;
                else ok = 0;
                if (!ok) return DataFail(list, l.line, "bad play option " + f[i]);
            }
            p.steps = SplitSteps(TextOf(f.back()));
            if (p.steps.empty()) return DataFail(list, l.line, "an empty pattern");
            for (const std::string& tok : p.steps)
                if (!CheckToken(tok, v->follow))
                    return DataFail(list, l.line, "bad step " + tok + " for a voice that follows the " + v->follow);
            // One line a voice in a section: a later one (in a section made like
            // another, the section's own) replaces the earlier.
            std::vector<MusicPlay>& plays = t->sections.back().plays;
            size_t i = 0;
            while (i < plays.size() && plays[i].voice != p.voice) i++;
            if (i < plays.size()) plays[i] = p;
            else plays.push_back(p);
        } else if (f[0] == "form") {
            // Sections must stand before the form that names them. Several form lines append to
            // one another, and since each name is checked here, RenderTrack uses its section
            // without a null test.
            for (size_t i = 1; i < f.size(); i++) {
                int found = 0;
                for (const MusicSection& s : t->sections) found |= s.name == f[i];
                if (!found) return DataFail(list, l.line, "form names an unknown section " + f[i]);
                t->form.push_back(f[i]);
            }
        } else {
            return DataFail(list, l.line, "lines read: bitrate, track, voice, section, play, form");
        }
    }
    // Waits until all lines are read, because a track's length is known only once its form and
    // sections are complete.
    for (const MusicTrack& t : set.tracks) {
        if (t.form.empty()) return DataFail(list, t.line, "a track needs a form");
        // 32 bars of four beats at tempo 120 are 128 * 60 / 120 = 64 seconds.
        double seconds = FormBeats(t) * 60 / t.tempo;
        if (t.loop && (seconds < 20 || seconds > 90))
            return DataFail(list, t.line, "a loop lasts 20..90 seconds, not " + std::to_string((int)seconds));
    }
    content->musicSets.push_back(set);
    return 1;
}

// ------------------------------------------------------------------ sequencer
static const MusicChord& ChordAt(const MusicSection& s, double beat) {
    double at = 0;
    for (const MusicChord& c : s.chords) {
        // The small margin gives a beat that rounding left just under a chord's end to the next
        // chord, where the step belongs.
        if (beat < at + c.beats - 1e-9) return c;
        at += c.beats;
    }
    // Catches a beat at or past the end; the loader refuses sections without chords, so there is a
    // last one.
    return s.chords.back();
}

// The MIDI notes of a step's token for a voice at its octave.
static std::vector<int> StepNotes(const MusicTrack& t, const MusicVoice& v, int shift, const MusicChord& c,
                                  const std::string& tok) {
    std::vector<int> out;
    // MIDI numbering, with C at octave 4 as 60. In the key of A the same octave starts at 69.
    int base = (v.octave + shift + 1) * 12 + t.keyRoot;
    // The chord's root near the voice's octave: within a fourth below to a fifth above.
    int root = base + ((c.root - t.keyRoot + 12) % 12);
    // In C at octave 4 the base is 60: a G chord's root stays at 67, while A would be 69 and drops
    // to 57. Bass lines thus avoid large leaps between chords.
    if (root - base > 7) root -= 12;
    // Folds each tone into the octave above base, so chords change by small moves. G major in C at
    // octave 4 becomes 67, 71 and 62 instead of 67, 71 and 74.
    if (tok == "c") {
        for (int tone : c.tones) {
            int n = root + tone;
            while (n >= base + 12) n -= 12;
            while (n < base) n += 12;
            out.push_back(n);
        }
        return out;
    }
    size_t start = 0;
    for (;;) {
        size_t plus = tok.find('+', start);
        int alter, degree, octaves;
        ParseNoteToken(tok.substr(start, plus == std::string::npos ? std::string::npos : plus - start), &alter,
                       &degree, &octaves);
        int n;
        if (v.follow == "key") {
            // Degrees 8 and 9 run into the next octave: 8 is d = 7, which gives the scale's first
            // step plus 12.
            int d = degree - 1;
            n = base + t.scale[d % 7] + 12 * (d / 7);
        } else {
            // Indexed by degree, for those without a case of their own: 2, 4, 6, 8 and 9 lie 2, 5,
            // 9, 12 and 14 semitones above the root. The other entries are fillers.
            static const int kExtra[10] = {0, 0, 2, 0, 5, 0, 9, 0, 12, 14};
            const std::vector<int>& tones = c.tones;
            switch (degree) {
            case 1: n = root; break;
            // The test below 7 is for the "5" chord, whose second tone is the fifth; it gets a
            // major third instead. A sus4 chord answers with its fourth.
            case 3: n = root + (tones.size() > 1 && tones[1] < 7 ? tones[1] : 4); break;
            case 5: n = root + (tones.size() > 2 ? tones[2] : 7); break;
            case 7: n = root + (tones.size() > 3 ? tones[3] : 10); break;
            default: n = root + kExtra[degree]; break;
            }
        }
        out.push_back(n + alter + 12 * octaves);
        if (plus == std::string::npos) return out;
        start = plus + 1;
    }
}

// Expects a track that passed LoadMusicSet. Returns interleaved stereo, two floats per frame; a
// loop is exactly as long as its form, while a track played once gets tail seconds more for its
// last notes and reverb.
std::vector<float> RenderTrack(const MusicTrack& t, int rate) {
    double beatSec = 60.0 / t.tempo;
    double loopSec = FormBeats(t) * beatSec;
    size_t loopLen = (size_t)llround(loopSec * rate);
    size_t wrap = t.loop ? loopLen : 0;
    size_t total = t.loop ? loopLen : loopLen + (size_t)(t.tail * rate);
    std::vector<float> out(2 * total, 0.0f), send(total, 0.0f);
    // Counts up with each note, so a render is repeatable. The large factor keeps the tracks'
    // seeds apart.
    int noteSeed = t.number * 1000003;
    for (size_t vi = 0; vi < t.voices.size(); vi++) {
        const MusicVoice& v = t.voices[vi];
        const InstrumentDef* d = FindInstrument(v.type);
        // One mono bus per voice, so pan, volume and reverb send are applied once per sample and
        // not once per note.
        std::vector<float> bus(total, 0.0f);
        double sectionStart = 0;  // beats
        for (const std::string& name : t.form) {
            const MusicSection* s = nullptr;
            for (const MusicSection& o : t.sections)
                if (o.name == name) s = &o;
            double beats = SectionBeats(*s);
            // A voice without a play line rests through this section, but sectionStart must still
            // advance below.
            const MusicPlay* play = nullptr;
            for (const MusicPlay& p : s->plays)
                if (p.voice == v.name) play = &p;
            if (play) {
                double stepBeats = (double)t.meter / play->grid;
                // The small margin keeps a quotient such as 63.9999999999 from losing its last
                // step. Sixteen beats at grid 16 in 4/4 make 64 steps, so a pattern of 16 steps
                // sounds four times; a longer pattern is cut off.
                int steps = (int)floor(beats / stepBeats + 1e-9);
                for (int i = 0; i < steps; i++) {
                    const std::string& tok = play->steps[i % play->steps.size()];
                    // A "-" was already counted into the length of the note before it, and after a
                    // rest it stays silent.
                    if (tok == "." || tok == "-") continue;
                    // Counts the "-" steps that follow, also across the pattern's repeat but not
                    // past the section's end. "1 - - ." holds 2, so the note lasts three steps.
                    int holds = 0;
                    while (i + holds + 1 < steps && play->steps[(i + holds + 1) % play->steps.size()] == "-") holds++;
                    double beat = i * stepBeats;
                    NoteSpec n;
                    n.instrument = InstrumentOf(v.type);
                    n.attack = Pick(v.attack, d->attack);
                    n.decay = Pick(v.decay, d->decay);
                    n.release = Pick(v.release, d->release);
                    n.lp = Pick(v.lp, d->lp);
                    n.detune = Pick(v.detune, d->detune);
                    n.vib = Pick(v.vib, d->vib);
                    n.freq = Pick(v.freq, d->freq);
                    n.bright = Pick(v.bright, d->bright);
                    n.dur = (holds + 1) * stepBeats * beatSec;
                    // Computed from the track's start each time, so rounding to samples does not
                    // add up over a long form.
                    size_t at = (size_t)llround((sectionStart + beat) * beatSec * rate);
                    std::vector<int> notes;
                    if (v.follow == "drum") {
                        n.vel = tok == "X" ? 1.0 : tok == "o" ? 0.45 : 0.8;
                        // The one tuned drum: it plays the current chord's root, whatever hit mark
                        // is used.
                        if (v.type == "timpani") {
                            notes = StepNotes(t, v, play->shift, ChordAt(*s, beat), "1");
                        } else {
                            // A filler, so that the loop below runs once; its pitch comes from
                            // freq instead.
                            notes.push_back(0);
                        }
                    } else {
                        std::string bare = StripMarks(tok, &n.vel);
                        notes = StepNotes(t, v, play->shift, ChordAt(*s, beat), bare);
                    }
                    for (size_t k = 0; k < notes.size(); k++) {
                        n.hz = v.follow == "drum" && v.type != "timpani" ? n.freq : NoteHz(notes[k]);
                        n.seed = noteSeed++;
                        // Dividing by the square root keeps a chord about as loud as a single
                        // note: three notes play at 0.577 each.
                        double share = notes.size() > 1 ? 1.0 / sqrt((double)notes.size()) : 1.0;
                        NoteSpec m = n;
                        m.vel *= share;
                        RenderNote(m, rate, at, wrap, &bus);
                    }
                }
            }
            sectionStart += beats;
        }
        // Into the mix: equal-power pan, and the reverb's send.
        double angle = (v.pan + 1) * kSynthPi / 4;
        // The factor of root 2 makes the centre neutral: pan 0 gives 1 on both sides, and pan -1
        // gives 1.414 left and 0 right.
        float gl = (float)(v.vol * cos(angle) * 1.41421356), gr = (float)(v.vol * sin(angle) * 1.41421356);
        float gs = (float)(v.vol * v.verb);
        for (size_t i = 0; i < total; i++) {
            out[2 * i] += bus[i] * gl;
            out[2 * i + 1] += bus[i] * gr;
            send[i] += bus[i] * gs;
        }
    }
    // The room: a loop runs through it twice so that the tail of its end sounds
    // over its start.
    SynthReverb room;
    InitReverb(&room, rate, 0.75, 0.35);
    int passes = t.loop ? 2 : 1;
    for (int pass = 0; pass < passes; pass++)
        for (size_t i = 0; i < total; i++) {
            float l, r;
            StepReverb(&room, send[i], &l, &r);
            // The first pass only fills the reverb's memory; adding its output as well would
            // double the room's sound.
            if (pass == passes - 1) {
                out[2 * i] += l * (float)t.verb;
                out[2 * i + 1] += r * (float)t.verb;
            }
        }
    // Master: peaks into a soft knee, then the track's level.
    float peak = PeakOf(out);
    // A silent track skips the division and stays zero.
    if (peak > 0) {
        // The loudest sample arrives at 1.15, so SoftClip always has peaks to round. Level is
        // applied after it and so changes the loudness, not the shape.
        float g = 1.15f / peak;
        for (float& x : out) x = SoftClip(x * g) * (float)t.level;
    }
    if (!t.loop) {  // the jingle's tail fades out
        // 13230 samples at 44100 Hz. Counting runs backwards from the end, so the last sample is
        // multiplied by 0; the bound on total covers a very short track.
        size_t fade = (size_t)(0.3 * rate);
        for (size_t i = 0; i < fade && i < total; i++) {
            float k = (float)i / (float)fade;
            out[2 * (total - 1 - i)] *= k;
            out[2 * (total - 1 - i) + 1] *= k;
        }
    }
    return out;
}

// ------------------------------------------------------------------ building
int BuildMusic(ContentDef* content, const std::string& outDir) {
    for (MusicSetDef& set : content->musicSets) {
        // Each track renders and encodes on its own thread; the bytes do not depend
        // on the order.
        std::vector<SoundBytes> bytes(set.tracks.size());
        // Sized before the threads start, so no element moves while they run. It holds int because
        // neighbouring vector<bool> elements share storage and could not be written from several
        // threads.
        std::vector<int> ok(set.tracks.size(), 0);
        std::vector<std::thread> workers;
        for (size_t i = 0; i < set.tracks.size(); i++)
            workers.emplace_back([&set, &bytes, &ok, i]() {
                const MusicTrack& t = set.tracks[i];
                std::vector<float> samples = RenderTrack(t, set.rate);
                ok[i] = EncodeMp3(samples, set.rate, set.kbps, t.loop, &bytes[i]);
            });
        // Must come before the results are read and before bytes and ok go out of scope, since the
        // threads hold references to both.
        for (std::thread& w : workers) w.join();
        // Files are written here in list order, not in the threads. At the first failure the
        // function returns 0, and files already written stay in place.
        for (size_t i = 0; i < set.tracks.size(); i++) {
            const MusicTrack& t = set.tracks[i];
            if (!ok[i]) {
                fprintf(stderr, "halvoran_gen: %s:%d: cannot encode %s\n", set.list.c_str(), t.line, t.file.c_str());
                return 0;
            }
            if (!WriteBytesFile(outDir + "/" + t.file, Bytes(bytes[i].begin(), bytes[i].end()))) {
                fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", t.file.c_str(), outDir.c_str());
                return 0;
            }
        }
    }
    return 1;
}

// ------------------------------------------------------------------ manifest
std::string MusicManifest(const ContentDef& content) {
    // Indexed by keyRoot, which NoteClass keeps in 0..11. The spelling is fixed, so a track
    // written with key=Db is listed as C#.
    static const char* kNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    std::string md;
    char buf[768];
    for (const MusicSetDef& set : content.musicSets) {
        snprintf(buf, sizeof buf, "\n## Music (%s)\n\n%s. Stereo MP3 at %d Hz, %d kbit/s, with a LAME tag; a loop "
                 "plays without a gap.\n\n| Track | File | Tempo | Key | Seconds | Plays | What it is for |\n"
                 "|---|---|---|---|---|---|---|\n", set.list.c_str(), set.what.c_str(), set.rate, set.kbps);
        md += buf;
        for (const MusicTrack& t : set.tracks) {
            // The seconds are the form's length; a track played once is longer in its file by its
            // tail.
            snprintf(buf, sizeof buf, "| %d | %s | %.0f | %s | %.1f | %s | %s |\n", t.number, t.file.c_str(), t.tempo,
                     kNames[t.keyRoot], FormBeats(t) * 60 / t.tempo, t.loop ? "looped" : "once", t.what.c_str());
            md += buf;
        }
        for (const MusicTrack& t : set.tracks) {
            snprintf(buf, sizeof buf, "\n### %s: voices\n\n", t.file.c_str());
            md += buf;
            for (const MusicVoice& v : t.voices) {
                snprintf(buf, sizeof buf, "- %s (%s)%s%s\n", v.name.c_str(), v.type.c_str(), v.what.empty() ? "" : ": ",
                         v.what.c_str());
                md += buf;
            }
        }
    }
    return md;
}
