// sound.h - the sound department: every effect "n.ogg" and music track "bgm_0n.mp3"
// of the package, synthesised from design data and encoded with libvorbis and LAME.
//
// sounds.txt gives each effect as a recipe: layers of oscillators, noise, plucked
// strings, inharmonic partials or FM voices, each with its pitch glide, envelope,
// filters and repeats, mixed and normalised to the effect's peak level
// (sound_effects.cpp). music.txt gives each track as a score: voices (instruments
// with their mix), sections of chords with one step pattern per voice, and the
// form that strings the sections into the loop (sound_music.cpp). The building
// blocks both use are in sound_synth.cpp, the encoders in sound_encode.cpp.
// Everything is deterministic: noise comes from seeded generators, so the same
// sources give the same bytes.
#ifndef HALVORAN_CONTENT_SOUND_H
#define HALVORAN_CONTENT_SOUND_H

#include <stdint.h>

#include <string>
#include <vector>

// ------------------------------------------------------------------ building blocks
constexpr double kSynthPi = 3.14159265358979323846;

enum SynthWave { WAVE_SINE, WAVE_TRI, WAVE_SAW, WAVE_SQUARE, WAVE_NOISE };

struct SynthRandom {
    uint32_t state;
};
void  SeedRandom(SynthRandom* r, uint32_t seed);
float NextRandom(SynthRandom* r);  // uniform in -1..1

// A band-limited oscillator (saw and square edges smoothed by polyBLEP).
struct SynthOsc {
    double phase;                // 0..1
};
float StepOsc(SynthOsc* o, int wave, double hz, double rate, double pulseWidth);

// A state-variable filter (trapezoidal): low, band and high outputs of one input.
struct SynthFilter {
    float s1, s2;
};
struct FilterOut {
    float low, band, high;
};
struct FilterCoef {
    float a1, a2, a3, k;
};
FilterCoef MakeFilter(double hz, double q, double rate);  // cutoff kept below 0.45 rate
FilterOut  RunFilter(SynthFilter* f, float in, const FilterCoef& c);
FilterOut  StepFilter(SynthFilter* f, float in, double hz, double q, double rate);  // both at once

// A plucked string (Karplus-Strong): a noise burst circulating through a delay
// line of one period with a damped average.
struct SynthPluck {
    std::vector<float> line;
    size_t at;
    float prev, loss;            // the averaging filter and the loss per pass
    float apCoef, apIn, apOut;   // the allpass that tunes the fraction of a sample
};
void  StartPluck(SynthPluck* p, double hz, double rate, double damp, double bright, SynthRandom* r);
float StepPluck(SynthPluck* p);

// A stereo room (parallel combs into allpasses per side). Stepping it over a loop
// twice gives a tail that wraps around the loop's end.
struct SynthReverb {
    std::vector<float> comb[8], pass[4];
    size_t combAt[8], passAt[4];
    float combStore[8];
    float damp, feedback;
};
void InitReverb(SynthReverb* v, double rate, double size, double damp);
void StepReverb(SynthReverb* v, float in, float* left, float* right);

double NoteHz(double midiNote);                   // 69 = 440 Hz
double Sweep(double from, double to, double x);   // exponential from..to, x 0..1
float  SoftClip(float x);                         // smooth limit to -1..1
float  PeakOf(const std::vector<float>& s);
void   ScaleSamples(std::vector<float>* s, float gain);

// ------------------------------------------------------------------ encoders
typedef std::vector<uint8_t> SoundBytes;
// Mono samples (-1..1) as an Ogg Vorbis file at `quality` (-0.1..1); the stream's
// serial number is fixed by the caller. 1 ok.
int EncodeVorbis(const std::vector<float>& mono, int rate, float quality, int serial, SoundBytes* out);
// Interleaved stereo samples as an MP3 file (LAME, constant bit rate, joint stereo)
// whose LAME tag tells the decoder the encoder's delay and padding. A loop is
// encoded between its own tail and head, and the tag's delay and padding grow by
// them, so that a gapless decoder (SDL_mixer's) plays exactly the loop and joins
// its end to its start without a click. 1 ok.
int EncodeMp3(const std::vector<float>& stereo, int rate, int kbps, int loop, SoundBytes* out);

// ------------------------------------------------------------------ effects
struct SoundLayer {
    std::string source;          // sine tri saw square noise crackle metal fm pluck
    double at, len;              // start and length, seconds
    double freq, to, glide;      // Hz; glide target (0: none) reached after glide s
    double attack, hold, decay, release;  // envelope: decay a time constant (0: none)
    double gain;
    double lp, lpTo, hp, hpTo, bp, bpTo, q;  // filter sweeps over the layer (0: off)
    double vibRate, vibDepth;    // Hz, semitones
    double tremRate, tremDepth;  // Hz, 0..1
    double drive;                // tanh saturation (0: none)
    int repeats;                 // 1: once
    double every, step, fade;    // repeat interval, pitch ratio and gain per repeat
    double pulseWidth;           // square
    double ratio, index, indexTo;  // fm: modulator ratio, index sweep
    double density;              // crackle: impulses per second
    double damp;                 // pluck: damping 0..1; metal: partial decay per ratio
    std::vector<double> ratios;  // metal: partial frequencies
    std::vector<double> chord;   // semitones above freq, one voice each (empty: one)
    double detune;               // cents between chord voices
    int seed;
};

struct SoundDef {
    int number;                  // the package file "number.ogg"
    std::string what;            // what it is for
    double level;                // peak after normalising, 0..1
    double echoDelay, echoFeedback;
    std::vector<SoundLayer> layers;
    int line;                    // in the data file
};

struct SoundSetDef {
    std::string list, what;
    int rate;                    // samples per second of every effect
    float quality;               // Vorbis quality
    std::vector<SoundDef> sounds;
};

// ------------------------------------------------------------------ music
struct MusicVoice {
    std::string name, type;      // type: the instrument (bass pad strings choir pluck
                                 // lead brass bell kick snare hat tom timpani frame
                                 // shaker cymbal)
    std::string follow;          // chord: digits are chord tones; key: scale degrees;
                                 // drum: hits
    int octave;                  // of degree 1 / the chord root
    double vol, pan, verb;       // level, -1..1, reverb send
    double lp, attack, decay, release, detune, vib, freq, bright;  // 0: the type's own
    std::string what;
};

struct MusicChord {
    int root;                    // semitone 0..11 above C
    std::vector<int> tones;      // semitones above the root
    double beats;
};

struct MusicPlay {
    std::string voice;
    int grid;                    // steps per bar
    int shift;                   // octaves added
    std::vector<std::string> steps;
};

struct MusicSection {
    std::string name;
    std::vector<MusicChord> chords;
    std::vector<MusicPlay> plays;
};

struct MusicTrack {
    int number;                  // "bgm_0N.mp3"
    std::string file, what;
    double tempo;                // beats per minute
    int meter;                   // beats per bar
    int keyRoot;                 // semitone above C
    std::vector<int> scale;      // seven steps above the key's root
    int loop;                    // 1: a seamless loop; 0: played once, with its tail
    double level, verb, tail;    // peak level, reverb return, seconds after the end
    std::vector<MusicVoice> voices;
    std::vector<MusicSection> sections;
    std::vector<std::string> form;
    int line;
};

struct MusicSetDef {
    std::string list, what;
    int rate, kbps;
    std::vector<MusicTrack> tracks;
};

struct ContentDef;
// manifest lines "sounds - RATE sounds.txt" and "music - RATE music.txt". 1 ok.
int LoadSoundSet(const std::string& dataDir, const std::string& list, int rate, const std::string& what,
                 ContentDef* content);
int LoadMusicSet(const std::string& dataDir, const std::string& list, int rate, const std::string& what,
                 ContentDef* content);
// Every sound the cast names has a recipe (the enemy rows' death and hit sounds,
// the skill records' sounds). 1 ok.
int CheckSounds(const ContentDef& content);
// Renders, encodes and writes every effect and track into outDir (BuildSounds:
// both, the music on threads of its own). 1 ok.
int BuildSounds(ContentDef* content, const std::string& outDir);
int BuildMusic(ContentDef* content, const std::string& outDir);
// Renders one effect or one track (the loop itself, or the whole jingle with its
// tail); for tests of the department and for the manifest's lengths.
std::vector<float> RenderSound(const SoundDef& s, int rate);
std::vector<float> RenderTrack(const MusicTrack& t, int rate);  // interleaved stereo
std::string SoundManifest(const ContentDef& content);  // the effects and the tracks

#endif
