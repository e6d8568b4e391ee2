// sound_effects.cpp - the sound effects: reads the recipes of sounds.txt, renders
// each effect from its layers, checks that every sound the cast names has one,
// writes "n.ogg" for each and lists them in the manifest.
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "battle/magic.h"
#include "gen/gen.h"
#include "gen/sound.h"
#include "gen/textdata.h"
#include "writer/mixwriter.h"

// Turns text recipes into mono sample buffers, and those into files and manifest rows.
// LoadSoundSet parses a list into a SoundSetDef and appends it to content->soundSets, which the
// later steps read. CheckSounds compares the recipe numbers with those CastSounds gathers from
// tables and skill records, so it has to run after all of them are loaded. BuildSounds encodes
// what RenderSound mixes, one RenderVoice call per repeat and chord note, while the music runs on
// a second thread. RecipeSeconds gives both the buffer length and the seconds shown in the
// manifest, so the two agree.
enum { SOUND_NUMBER_MAX = 9999, SOUND_VORBIS_SERIAL = 0x484C5600 };

// ------------------------------------------------------------------ reading
static SoundLayer DefaultLayer() {
    // Value initialisation zeroes the rest, and zero means off for the glide target, filters,
    // vibrato, tremolo and drive. Several fields set here cannot stay zero: gain 0 is silent,
    // repeats 0 plays nothing, and step 0 would drop the repeats to 0 Hz.
    SoundLayer l = SoundLayer();
    l.len = 0.2;
    l.freq = 440;
    l.attack = 0.002;
    l.release = 0.01;
    l.gain = 1;
    l.q = 0.7;
    l.repeats = 1;
    l.step = 1;
    l.fade = 1;
    l.pulseWidth = 0.5;
    l.ratio = 1;
    l.density = 200;
    return l;
}

static int ParseRate(const std::string& v, double* a, double* b) {
    std::vector<double> n;
    // Exactly two numbers are needed; otherwise a and b keep their values.
    if (!ParseNumbers(v, &n) || n.size() != 2) return 0;
    *a = n[0];
    *b = n[1];
    return 1;
}

// One name=value of a layer line; 0 when the name is unknown or the value bad.
static int SetLayerOption(SoundLayer* l, const std::string& name, const std::string& v) {
    struct Field {
        const char* name;
        double SoundLayer::*at;
    };
    // Options that take one plain number reach their field through a pointer to member, so another
    // such option needs just a row here. No ranges are tested at this point; LoadSoundSet checks
    // length, start and frequency once the whole layer line is read.
    static const Field kFields[] = {
        {"at", &SoundLayer::at},         {"len", &SoundLayer::len},       {"freq", &SoundLayer::freq},
        {"to", &SoundLayer::to},         {"glide", &SoundLayer::glide},   {"a", &SoundLayer::attack},
        {"h", &SoundLayer::hold},        {"d", &SoundLayer::decay},       {"r", &SoundLayer::release},
        {"gain", &SoundLayer::gain},     {"lp", &SoundLayer::lp},         {"lpto", &SoundLayer::lpTo},
        {"hp", &SoundLayer::hp},         {"hpto", &SoundLayer::hpTo},     {"bp", &SoundLayer::bp},
        {"bpto", &SoundLayer::bpTo},     {"q", &SoundLayer::q},           {"drive", &SoundLayer::drive},
        {"every", &SoundLayer::every},   {"step", &SoundLayer::step},     {"fade", &SoundLayer::fade},
        {"pw", &SoundLayer::pulseWidth}, {"ratio", &SoundLayer::ratio},   {"index", &SoundLayer::index},
        {"indexto", &SoundLayer::indexTo}, {"density", &SoundLayer::density}, {"damp", &SoundLayer::damp},
        {"detune", &SoundLayer::detune},
    };
    for (const Field& f : kFields)
        if (name == f.name) return ParseNumber(v, &(l->*f.at));
    if (name == "vib") return ParseRate(v, &l->vibRate, &l->vibDepth);
    if (name == "trem") return ParseRate(v, &l->tremRate, &l->tremDepth);
    if (name == "rep") return ParseInt(v, &l->repeats) && l->repeats >= 1 && l->repeats <= 64;
    if (name == "seed") return ParseInt(v, &l->seed);
    if (name == "ratios") return ParseNumbers(v, &l->ratios) && !l->ratios.empty();
    if (name == "chord") return ParseNumbers(v, &l->chord) && !l->chord.empty();
    return 0;
}

static int KnownSource(const std::string& s) {
    static const char* kSources[] = {"sine", "tri", "saw", "square", "noise", "crackle", "metal", "fm", "pluck"};
    for (const char* k : kSources)
        if (s == k) return 1;
    return 0;
}

// A variant: another sound's layers, pitched (every frequency times `pitch`),
// slowed or hurried (every time divided by `speed`) and with other noise.
static void MakeVariant(const SoundDef& from, double pitch, double speed, int seed, SoundDef* s) {
    s->layers = from.layers;
    // An echo given on the variant's own line wins over the inherited one. Since a delay above 0
    // is enough for that, echo=0.1,0 switches an inherited echo off: the zero feedback is kept and
    // RenderSound then skips the echo.
    if (s->echoDelay == 0) {
        s->echoDelay = from.echoDelay / speed;
        s->echoFeedback = from.echoFeedback;
    }
    for (SoundLayer& l : s->layers) {
        // With pitch=2 and speed=0.5 a layer at 440 Hz lasting 0.2 s becomes 880 Hz and 0.4 s.
        // Fields at 0 stay 0, so a filter that was off stays off. Ratios, chord steps and the
        // vibrato and tremolo rates are left as they are.
        for (double* f : {&l.freq, &l.to, &l.lp, &l.lpTo, &l.hp, &l.hpTo, &l.bp, &l.bpTo}) *f *= pitch;
        for (double* t : {&l.at, &l.len, &l.glide, &l.attack, &l.hold, &l.decay, &l.release, &l.every}) *t /= speed;
        l.seed += seed;
    }
}

//   sound N [level=L] [echo=DELAY,FEEDBACK] [like=M pitch=P speed=S seed=K] "what"
//   layer SOURCE name=value ...
int LoadSoundSet(const std::string& dataDir, const std::string& list, int rate, const std::string& what,
                 ContentDef* content) {
    if (rate != 22050 && rate != 44100) return DataFail("manifest.txt", 0, "sounds: the rate is 22050 or 44100");
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, list, &lines)) return 0;
    SoundSetDef set = SoundSetDef();
    set.list = list;
    set.what = what;
    set.rate = rate;
    // Holds until a quality line replaces it. The value belongs to the set, so such a line also
    // applies to the sounds listed above it.
    set.quality = 0.3f;
    std::set<int> seen;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f[0] == "quality") {
            double q;
            if (f.size() != 2 || !ParseNumber(f[1], &q) || q < -0.1 || q > 1)
                return DataFail(list, l.line, "quality: one number -0.1..1");
            set.quality = (float)q;
            continue;
        }
        if (f[0] == "sound") {
            SoundDef s = SoundDef();
            s.level = 0.8;
            s.line = l.line;
            if (f.size() < 3 || !IsText(f.back()) || !ParseInt(f[1], &s.number) || s.number < 0 ||
                s.number > SOUND_NUMBER_MAX)
                return DataFail(list, l.line, "expected: sound N [options] \"what it is for\"");
            if (!seen.insert(s.number).second) return DataFail(list, l.line, "sound listed twice");
            s.what = TextOf(f.back());
            int like = -1, seed = 0, levelGiven = 0;
            double pitch = 1, speed = 1;
            for (size_t i = 2; i + 1 < f.size(); i++) {
                std::string name, v;
                int ok = SplitOption(f[i], &name, &v);
                // levelGiven takes the result of the whole test, not the level itself; it later
                // tells an explicit level from the default, which a variant replaces by the level
                // of its model.
                if (ok && name == "level") ok = levelGiven = ParseNumber(v, &s.level) && s.level > 0 && s.level <= 0.95;
                else if (ok && name == "echo") ok = ParseRate(v, &s.echoDelay, &s.echoFeedback) &&
                                                    s.echoDelay > 0 && s.echoFeedback >= 0 && s.echoFeedback < 0.9;
                else if (ok && name == "like") ok = ParseInt(v, &like);
                else if (ok && name == "pitch") ok = ParseNumber(v, &pitch) && pitch > 0.1 && pitch < 10;
                else if (ok && name == "speed") ok = ParseNumber(v, &speed) && speed > 0.1 && speed < 10;
                else if (ok && name == "seed") ok = ParseInt(v, &seed);
                else ok = 0;
                if (!ok) return DataFail(list, l.line, "bad sound option " + f[i]);
            }
            if (like >= 0) {
                // Points into set.sounds, so the layers are copied before the push_back below,
                // which may move the vector's elements. The new sound is not in the list yet and
                // so cannot name itself, but it may name another variant.
                const SoundDef* from = nullptr;
                for (const SoundDef& o : set.sounds)
                    if (o.number == like) from = &o;
                if (!from) return DataFail(list, l.line, "like names a sound listed before");
                MakeVariant(*from, pitch, speed, seed, &s);
                if (!levelGiven) s.level = from->level;
            } else if (pitch != 1 || speed != 1 || seed != 0) {
                return DataFail(list, l.line, "pitch, speed and seed go with like");
            }
            set.sounds.push_back(s);
            continue;
        }
        if (f[0] == "layer") {
            if (set.sounds.empty()) return DataFail(list, l.line, "a layer follows its sound line");
            SoundDef& s = set.sounds.back();
            if (f.size() < 2 || !KnownSource(f[1]))
                return DataFail(list, l.line, "layer sources: sine tri saw square noise crackle metal fm pluck");
            SoundLayer layer = DefaultLayer();
            layer.source = f[1];
            for (size_t i = 2; i < f.size(); i++) {
                std::string name, v;
                if (!SplitOption(f[i], &name, &v) || !SetLayerOption(&layer, name, v))
                    return DataFail(list, l.line, "bad layer option " + f[i]);
            }
            if (layer.len <= 0 || layer.len > 6 || layer.at < 0 || layer.freq <= 0)
                return DataFail(list, l.line, "a layer lasts 0..6 s from at >= 0, at a frequency above 0");
            // Gives layers different noise while staying repeatable: the first layer of sound 12
            // adds 1572 to its seed, the second 1589. In a variant the count includes the copied
            // layers, so layers added to it go on from there.
            layer.seed += s.number * 131 + (int)s.layers.size() * 17;
            s.layers.push_back(layer);
            continue;
        }
        return DataFail(list, l.line, "lines read: quality, sound or layer");
    }
    // Can be tested once the list has ended, as layers follow their sound line. The error points
    // at the sound line kept in s.line.
    for (const SoundDef& s : set.sounds)
        if (s.layers.empty()) return DataFail(list, s.line, "a sound without layers");
    content->soundSets.push_back(set);
    return 1;
}

// ------------------------------------------------------------------ rendering
static double LayerEnd(const SoundLayer& l) { return l.at + (l.repeats - 1) * l.every + l.len; }

static double RecipeSeconds(const SoundDef& s) {
    double end = 0;
    for (const SoundLayer& l : s.layers) end = LayerEnd(l) > end ? LayerEnd(l) : end;
    if (s.echoDelay > 0 && s.echoFeedback > 0) {
        // Time until the echoes have fallen to 2 percent, found by solving feedback^n = 0.02 for
        // n. A delay of 0.2 s at feedback 0.5 needs about 5.6 echoes, so 1.13 s; at 0.8 it would
        // be 3.5 s and is cut to 2. Feedback 0 must not get here, as its logarithm is infinite.
        double tail = s.echoDelay * log(0.02) / log(s.echoFeedback);
        end += tail < 2 ? tail : 2;
    }
    return end;
}

static double Envelope(const SoundLayer& l, double t) {
    double e;
    // Rises linearly over the attack, stays at 1 for the hold, then falls to 37 percent per decay
    // time. Without a decay it stays at 1 until the release. An attack of 0 fails this test at t =
    // 0, so there is no division by zero.
    if (t < l.attack) e = t / l.attack;
    else if (t < l.attack + l.hold || l.decay <= 0) e = 1;
    else e = exp(-(t - l.attack - l.hold) / l.decay);
    // The release lies inside the layer's length, not after it, and takes at most its second half.
    // With len 0.2 and release 0.01 the factor is 0.5 at t = 0.195.
    double r = l.release < l.len * 0.5 ? l.release : l.len * 0.5;
    if (r > 0 && t > l.len - r) e *= (l.len - t) / r;
    return e < 0 ? 0 : e;
}

// One voice of a layer: from sample `start`, at `hz` (its glide scaled alike).
static void RenderVoice(const SoundLayer& l, double hzMul, double gain, int seed, int rate, size_t start,
                        std::vector<float>* out) {
    // Generator, oscillators and filters are local, so each voice starts from a fresh state and
    // its seed alone decides its noise.
    SynthRandom rnd;
    SeedRandom(&rnd, (uint32_t)seed);
    SynthOsc osc = {0}, mod = {0};
    SynthFilter lpf = {0, 0}, hpf = {0, 0}, bpf = {0, 0};
    SynthPluck pluck;
    std::vector<SynthOsc> partials(l.ratios.size(), SynthOsc{0});
    int wave = l.source == "sine" ? WAVE_SINE : l.source == "tri" ? WAVE_TRI : l.source == "saw" ? WAVE_SAW
             : l.source == "square" ? WAVE_SQUARE : WAVE_NOISE;
    // Start and target are scaled by the same factor, so chord notes and repeats glide over the
    // same interval as the layer itself. f1 = 0 means a steady pitch.
    double f0 = l.freq * hzMul, f1 = l.to > 0 ? l.to * hzMul : 0;
    double glide = l.glide > 0 ? l.glide : l.len;
    // For a plucked string q serves as a brightness switch: above the default 0.7 the burst gets
    // 0.9, otherwise 0.6. The burst draws on the voice's own generator.
    if (l.source == "pluck") StartPluck(&pluck, f0, rate, l.damp > 0 ? l.damp : 0.996, l.q > 0.7 ? 0.9 : 0.6, &rnd);
    size_t n = (size_t)(l.len * rate);
    float ping = 0;
    // The second condition ends the voice at the end of the buffer, whose length was rounded
    // separately from this voice's start and count.
    for (size_t i = 0; i < n && start + i < out->size(); i++) {
        double t = (double)i / rate, x = t / l.len;
        double hz = f1 > 0 ? Sweep(f0, f1, t / glide) : f0;
        // The depth is in semitones, so it acts as a ratio: depth 1 moves 440 Hz up to 466 Hz at
        // the crest of the sine.
        if (l.vibDepth > 0) hz *= pow(2.0, l.vibDepth / 12.0 * sin(2 * kSynthPi * l.vibRate * t));
        double v = 0;
        if (l.source == "noise") {
            v = NextRandom(&rnd);
        } else if (l.source == "crackle") {
            float r = NextRandom(&rnd);
            // Maps the -1..1 draw to 0..1 and compares it with the chance per sample: density 200
            // at 44100 Hz gives 0.0045, about 200 impulses a second. Each impulse has a random
            // height and halves with every sample, which leaves a short click.
            if ((r + 1) * 0.5 < l.density / rate) ping = NextRandom(&rnd);
            v = ping;
            ping *= 0.5f;
        } else if (l.source == "metal") {
            for (size_t k = 0; k < partials.size(); k++) {
                // Partials with a higher ratio die away sooner: with damp 5, after 0.2 s ratio 1
                // is at 0.37 and ratio 2 at 0.14. Later entries of the list also start weaker, the
                // third at 1 / 1.8.
                double fall = l.damp > 0 ? exp(-t * l.damp * l.ratios[k]) : 1;
                v += StepOsc(&partials[k], WAVE_SINE, hz * l.ratios[k], rate, 0) * fall / (1 + 0.4 * k);
            }
        } else if (l.source == "fm") {
            // The modulation index moves in a straight line over the layer, from 2 to 0.5 by way
            // of 1.25 at the middle. Without indexTo it stays constant.
            double index = l.index + ((l.indexTo > 0 ? l.indexTo : l.index) - l.index) * x;
            double m = StepOsc(&mod, WAVE_SINE, hz * l.ratio, rate, 0);
            v = sin(2 * kSynthPi * osc.phase + index * m);
            osc.phase += hz / rate;
            osc.phase -= floor(osc.phase);
        } else if (l.source == "pluck") {
            v = StepPluck(&pluck);
        } else {
            v = StepOsc(&osc, wave, hz, rate, l.pulseWidth);
        }
        // The filters run in series, high-pass first, and each is skipped when its starting
        // frequency is 0. Their state lives across samples, so each must be stepped once per
        // sample.
        if (l.hp > 0) v = StepFilter(&hpf, (float)v, Sweep(l.hp, l.hpTo, x), l.q, rate).high;
        if (l.lp > 0) v = StepFilter(&lpf, (float)v, Sweep(l.lp, l.lpTo, x), l.q, rate).low;
        if (l.bp > 0) v = StepFilter(&bpf, (float)v, Sweep(l.bp, l.bpTo, x), l.q, rate).band;
        // Dividing by tanh(drive) maps an input of 1 back to 1, so more drive thickens the sound
        // without lowering full scale.
        if (l.drive > 0) v = tanh(v * l.drive) / tanh(l.drive);
        double e = Envelope(l, t);
        // Swings the gain between 1 and 1 - depth, so tremolo takes level away and does not add
        // any: depth 0.4 moves between 1 and 0.6.
        if (l.tremDepth > 0) e *= 1 - l.tremDepth * (0.5 + 0.5 * sin(2 * kSynthPi * l.tremRate * t));
        (*out)[start + i] += (float)(v * e * gain);
    }
}

std::vector<float> RenderSound(const SoundDef& s, int rate) {
    // The extra sample keeps the buffer from being empty after the seconds are truncated to whole
    // samples.
    std::vector<float> out((size_t)(RecipeSeconds(s) * rate) + 1, 0.0f);
    for (const SoundLayer& l : s.layers) {
        std::vector<double> chord = l.chord.empty() ? std::vector<double>{0} : l.chord;
        for (int k = 0; k < l.repeats; k++) {
            size_t start = (size_t)((l.at + k * l.every) * rate);
            // Step and fade compound: with step 1.5 and fade 0.5 the third repeat (k = 2) plays at
            // 2.25 times the pitch and a quarter of the gain.
            double pitch = pow(l.step, k), gain = l.gain * pow(l.fade, k);
            for (size_t c = 0; c < chord.size(); c++) {
                // Spreads the voices evenly around the true pitch: three voices with detune 10 get
                // -10, 0 and +10 cents, and a single voice stays in tune.
                double cents = l.detune * ((double)c - (chord.size() - 1) * 0.5);
                double mul = pitch * pow(2.0, chord[c] / 12.0 + cents / 1200.0);
                // The square root keeps the loudness roughly even as notes are added: four voices
                // play at half gain each. The seed is offset by repeat and voice to vary the
                // noise.
                RenderVoice(l, mul, gain / sqrt((double)chord.size()), l.seed + k * 7 + (int)c * 3, rate, start,
                            &out);
            }
        }
    }
    if (s.echoDelay > 0 && s.echoFeedback > 0) {
        size_t d = (size_t)(s.echoDelay * rate);
        // Has to run forwards in place: out[i - d] already holds its own echoes, so one pass
        // yields repeats at feedback, feedback squared and so on.
        for (size_t i = d; i < out.size(); i++) out[i] += (float)s.echoFeedback * out[i - d];
    }
    // No offset left by lopsided noise, then the peak at the sound's level and a
    // short fade at the end.
    float x1 = 0, y1 = 0;
    // A one-pole high-pass: a constant 0.2 comes out as 0.2, 0.199, 0.198 and drifts to zero. It
    // must come before the peak is measured, since it changes the peak.
    for (float& v : out) {
        float y = v - x1 + 0.995f * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
    float peak = PeakOf(out);
    // A silent buffer is left alone, which avoids dividing by zero.
    if (peak > 0) ScaleSamples(&out, (float)s.level / peak);
    size_t fade = (size_t)(0.005 * rate);
    // Walks back from the last sample, which is multiplied by 0, over 5 ms (220 samples at 44100
    // Hz). The fade can just lower samples, so the level set above is not exceeded.
    for (size_t i = 0; i < fade && i < out.size(); i++) out[out.size() - 1 - i] *= (float)i / (float)fade;
    return out;
}

// ------------------------------------------------------------------ checks
// The sounds the cast names: an enemy row's death sounds d, d + 1 and hit sounds
// s .. s + 2 (s up to 179, else s, s + 1); a skill's sound above 99 as it starts
// (112 plays 1121), and any strike's (one without magic) on its hit frames.
static int SkillSound(const AvtSkill& s) {
    // Joins the four bytes lowest first, so the result does not depend on the machine's byte order
    // or on alignment. The casts come before the shifts because shifting a byte of 128 or more by
    // 24 could overflow a signed int.
    const uint8_t* p = s.data + SKILL_SOUND;
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

static std::map<int, std::string> CastSounds(const ContentDef& c) {
    std::map<int, std::string> out;
    for (const TableDef& t : c.tables) {
        if (t.kind != "enemies") continue;
        for (const TableRow& r : t.rows) {
            // A value of 0 or less means no sound. Hit sound 179 asks for 179, 180 and 181, while
            // 180 asks for 180 and 181.
            int d = TableValue(t, r, "death"), h = TableValue(t, r, "hit");
            for (int k = 0; d > 0 && k < 2; k++) out[d + k] = "enemy " + std::to_string(r.kind) + "'s death";
            for (int k = 0; h > 0 && k < (h <= 179 ? 3 : 2); k++)
                out[h + k] = "enemy " + std::to_string(r.kind) + "'s hit";
        }
    }
    for (const SheetDef& s : c.sheets)
        for (const SkillDoc& d : s.skillDocs) {
            const AvtSkill& rec = s.motion.skills[d.number];
            int v = SkillSound(rec);
            std::string who = "avt_" + std::to_string(s.motionNumber) + " record " + std::to_string(d.number);
            // Value 112 in a record without magic asks for two recipes: 1121 for the start and 112
            // for the strike. From 1 to 99 the number counts for strikes alone. A number named
            // twice keeps the later description, which matters just for the error text.
            if (v > 99) out[v == 112 ? 1121 : v] = who + " starting";
            if (v > 0 && rec.data[SKILL_MAGIC_TYPE] == 0) out[v] = who + " striking";
        }
    return out;
}

int CheckSounds(const ContentDef& content) {
    // Content without a sounds line passes, so a package can be built with no effects at all.
    if (content.soundSets.empty()) return 1;
    std::set<int> have;
    for (const SoundSetDef& set : content.soundSets)
        for (const SoundDef& s : set.sounds) have.insert(s.number);
    // The map is sorted, so the lowest missing number is the one reported.
    for (const auto& named : CastSounds(content))
        if (!have.count(named.first)) {
            fprintf(stderr, "halvoran_gen: %s: no recipe for sound %d (%s)\n", content.soundSets[0].list.c_str(),
                    named.first, named.second.c_str());
            return 0;
        }
    return 1;
}

// ------------------------------------------------------------------ building
static int BuildEffects(ContentDef* content, const std::string& outDir) {
    for (const SoundSetDef& set : content->soundSets)
        for (const SoundDef& s : set.sounds) {
            std::vector<float> samples = RenderSound(s, set.rate);
            SoundBytes bytes;
            // Adding the sound number gives the effects of a set different stream serials that
            // stay the same from run to run.
            if (!EncodeVorbis(samples, set.rate, set.quality, SOUND_VORBIS_SERIAL + s.number, &bytes)) {
                fprintf(stderr, "halvoran_gen: %s:%d: cannot encode sound %d\n", set.list.c_str(), s.line, s.number);
                return 0;
            }
            std::string name = std::to_string(s.number) + ".ogg";
            if (!WriteBytesFile(outDir + "/" + name, Bytes(bytes.begin(), bytes.end()))) {
                fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", name.c_str(), outDir.c_str());
                return 0;
            }
        }
    return 1;
}

int BuildSounds(ContentDef* content, const std::string& outDir) {
    // The music renders and encodes on threads of its own meanwhile (it touches
    // only the music sets).
    int musicOk = 0;
    // The thread holds references to outDir and musicOk, so it has to be joined before this
    // function returns. The effects' result is therefore kept until after the join, even on
    // failure: destroying a thread that is still joinable ends the program. musicOk may be read
    // once join has returned.
    std::thread music([content, &outDir, &musicOk]() { musicOk = BuildMusic(content, outDir); });
    int ok = BuildEffects(content, outDir);
    music.join();
    return ok && musicOk;
}

// ------------------------------------------------------------------ manifest
std::string MusicManifest(const ContentDef& content);  // sound_music.cpp

std::string SoundManifest(const ContentDef& content) {
    std::string md;
    char buf[768];
    for (const SoundSetDef& set : content.soundSets) {
        snprintf(buf, sizeof buf, "\n## Sound effects (%s)\n\n%s. Mono Ogg Vorbis at %d Hz, quality %.2f; "
                 "the lengths are the recipes'.\n\n| No. | File | Seconds | What it is for |\n|---|---|---|---|\n",
                 set.list.c_str(), set.what.c_str(), set.rate, set.quality);
        md += buf;
        // Pointers are sorted instead of the sounds, so the set keeps its file order.
        std::vector<const SoundDef*> byNumber;
        for (const SoundDef& s : set.sounds) byNumber.push_back(&s);
        std::sort(byNumber.begin(), byNumber.end(),
                  [](const SoundDef* a, const SoundDef* b) { return a->number < b->number; });
        for (const SoundDef* p : byNumber) {
            const SoundDef& s = *p;
            // snprintf cuts a row that is longer than buf, so a very long description loses its
            // end, and with it the closing bar and line break.
            snprintf(buf, sizeof buf, "| %d | %d.ogg | %.2f | %s |\n", s.number, s.number, RecipeSeconds(s),
                     s.what.c_str());
            md += buf;
        }
    }
    return md + MusicManifest(content);
}
