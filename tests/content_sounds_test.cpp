// content_sounds_test.cpp - the generated sound effects and music in the build's
// package directory, as SDL_mixer plays them: every effect number the game can
// start (its preload list, the numbers its code plays, the enemy table's death and
// hit sounds, the skill records' sounds, the bullet table's) decodes and sounds;
// the six tracks decode, the loops last a battle's while and loop back sample for
// sample without a gap; the generator writes the same bytes again and refuses a
// sound the cast names without a recipe.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "actors/tables.h"
#include "battle/bullet.h"
#include "battle/magic.h"
#include "battle/wave.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "progression/champmenu.h"
#include "support/content_gen.h"
#include "support/test_support.h"

namespace {

int drawLayerStandIn;

enum { MIX_RATE = 44100, HERO_KINDS = 13, ENEMY_KINDS = 39, SKILL_RECORDS_MAX = 64 };
enum { SOUND_DEATH_DEFAULT = 303, SKILL_SOUND_AT_ABOVE = 99, SOUND_SHORT_WHIRL = 112, SOUND_WHIRL = 1121 };

// The numbers the code plays by name, with where.
struct CodeSound {
    int number;
    const char* where;
};
const CodeSound kCodeSounds[] = {
    {1, "kill sound; game-over and ending pages; intro panel"},
    {13, "kill sound"}, {15, "kill sound"}, {17, "kill sound"},
    {SOUND_MENU_BUY, "coins: drops, purchases, revival"},
    {SOUND_WAVE, "regular wave"},
    {SOUND_MENU_KEY, "key accepted"},
    {34, "game over, ending picture, intro letters"},
    {100, "health drop; stat skill 0"}, {101, "stat skill 1"}, {102, "stat skill 2"},
    {103, "stat skill 3; troop called; revival"},
    {111, "gate heals"},
    {120, "troop picked"}, {121, "hero picked"},
    {154, "player unit hurt; tower hit"}, {155, "tower hit"}, {156, "barricade or tower hit"},
    {157, "barricade or tower hit"},
    {159, "champion hits"}, {160, "champion hits"}, {161, "champion hits"}, {162, "champion hits"},
    {163, "player unit hurt"}, {164, "player unit hurt"},
    {168, "footstep"}, {169, "footstep"}, {170, "running accent"},
    {SOUND_DEATH_DEFAULT, "enemy death without a row sound"},
    {501, "READY banner"}, {502, "FIGHT banner"}, {503, "half life"}, {504, "quarter life"},
    {604, "spirit drop"},
    {610, "chest shakes"}, {SOUND_RUSH, "rush"}, {615, "flag planted; stage picked"},
    {SOUND_MENU_PAGE, "page; chest bar; result panel"},
    {622, "fortune chest lid"}, {SOUND_MENU_START, "chest bursts; battle start; title start"},
    {SOUND_WHIRL, "whirl"}, {SOUND_WHIRL + 1, "whirl"}, {SOUND_WHIRL + 2, "whirl"},
};

std::string PackagePath(const std::string& name) {
    char path[ENG_PATH_MAX];
    if (!EngFullPathForFile(name.c_str(), path, sizeof path)) return "";
    return path;
}

// A decoded file: interleaved stereo 16-bit samples at the mixer's rate.
struct Decoded {
    int ok;
    std::vector<int16_t> samples;
    size_t Frames() const { return samples.size() / 2; }
    double Seconds() const { return (double)Frames() / MIX_RATE; }
};

Decoded Decode(const std::string& path) {
    Decoded d = {0, {}};
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) return d;
    const int16_t* s = reinterpret_cast<const int16_t*>(c->abuf);
    d.samples.assign(s, s + c->alen / 2);
    d.ok = 1;
    Mix_FreeChunk(c);
    return d;
}

// Both measure samples [from, to), cut to the samples there are.
double Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    to = std::min(to, s.size());
    int peak = 0;
    for (size_t i = from; i < to; i++) peak = abs(s[i]) > peak ? abs(s[i]) : peak;
    return peak / 32768.0;
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; i++) sum += (double)s[i] * s[i];
    return to > from ? sqrt(sum / (double)(to - from)) / 32768.0 : 0;
}

int Clipped(const std::vector<int16_t>& s) {
    int n = 0;
    for (int16_t v : s) n += v >= 32767 || v <= -32768;
    return n;
}

uint64_t Hash(const std::vector<int16_t>& s) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t v : s) h = (h ^ (uint16_t)v) * 1099511628211ull;
    return h;
}

}  // namespace

class ContentSounds : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        InitAvtMotDB();
        InitHeroInfo();
    }
    void TearDown() override {
        CloseMixer();
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // A mixer on SDL's dummy device (or the one the test chose), as the game opens it.
    void OpenMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(MIX_RATE, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, MIX_RATE);
        ASSERT_EQ(channels, 2);
        ASSERT_EQ(format, AUDIO_S16SYS);
        mixerOpen = 1;
    }
    void CloseMixer() {
        if (!mixerOpen) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerOpen = 0;
    }

    // Every effect number the game can start, with why, gathered from its own data.
    std::map<int, std::string> EffectNumbers() {
        std::map<int, std::string> out;
        for (int n : kPreloadEffects) out[n] = "preloaded";
        for (const CodeSound& c : kCodeSounds) out[c.number] += std::string(" code: ") + c.where;
        for (int k = 0; k < ENEMY_KINDS; k++) {
            int d = GetEnemyDeathSound(k), h = GetEnemyHitSound(k);
            std::string who = " enemy " + std::to_string(k);
            if (d)
                for (int i = 0; i < 2; i++) out[d + i] += who + " dies";
            for (int i = 0; h && i < (h <= 179 ? 3 : 2); i++) out[h + i] += who + " is hit";
        }
        std::set<int> motions;
        for (int k = 0; k < HERO_KINDS; k++) motions.insert(dbHeros[k].motion);
        for (int k = 0; k < ENEMY_KINDS; k++) motions.insert(dbEnemy[k].motion);
        for (int m : motions) {
            AvtMot* set = LoadAvMot(m);
            EXPECT_NE(set, nullptr) << "motion set " << m;
            if (!set) continue;
            SkillRec rec;
            for (int i = 0; i < SKILL_RECORDS_MAX && GetAvtMotSkill(set, i, &rec); i++) {
                int s = GetSkillI32(&rec, SKILL_SOUND);
                std::string who = " avt_" + std::to_string(m) + " record " + std::to_string(i);
                if (s > SKILL_SOUND_AT_ABOVE) out[s == SOUND_SHORT_WHIRL ? SOUND_WHIRL : s] += who + " starts";
                if (s && !GetSkillU8(&rec, SKILL_MAGIC_TYPE)) out[s] += who + " strikes";
            }
        }
        for (const BulletDB& b : dbBullet)
            if (b.sound > 0) out[b.sound] += " bullet launch";
        return out;
    }

    int mixerOpen = 0;
};

// ==================================================================== effects
TEST_F(ContentSounds, EveryEffectTheGameStartsDecodesAndSounds) {
    std::map<int, std::string> numbers = EffectNumbers();
    // The preloaded 93 plus what the code plays unloaded (32, 34, 155) and the
    // Whirlwind's hit frames (112, the skill record's own sound).
    for (int n : {32, 34, 155, 112}) EXPECT_TRUE(numbers.count(n)) << n;
    EXPECT_EQ(numbers.size(), (size_t)SOUND_PRELOAD_COUNT + 4);

    OpenMixer();
    std::map<uint64_t, int> seen;
    for (const auto& it : numbers) {
        std::string name = std::to_string(it.first) + ".ogg", why = name + ":" + it.second;
        std::string path = PackagePath(name);
        ASSERT_FALSE(path.empty()) << "missing " << why;
        Decoded d = Decode(path);
        ASSERT_TRUE(d.ok) << why << ": " << Mix_GetError();
        EXPECT_GE(d.Seconds(), 0.03) << why;
        EXPECT_LE(d.Seconds(), 3.0) << why;
        double peak = Peak(d.samples, 0, d.samples.size());
        EXPECT_GE(peak, 0.25) << "too quiet: " << why;
        EXPECT_EQ(Clipped(d.samples), 0) << why;
        // No silence before the sound starts: it answers its event at once.
        EXPECT_GE(Peak(d.samples, 0, 2 * (size_t)(0.06 * MIX_RATE)), 0.1 * peak) << "late start: " << why;
        auto dup = seen.insert({Hash(d.samples), it.first});
        EXPECT_TRUE(dup.second) << why << " sounds the same as " << dup.first->second << ".ogg";
    }
}

// ==================================================================== music
TEST_F(ContentSounds, SixTracksLoadAndTheLoopsLastABattlesWhile) {
    OpenMixer();
    std::set<uint64_t> seen;
    for (int n = 1; n <= 6; n++) {
        std::string name = "bgm_0" + std::to_string(n) + ".mp3", path = PackagePath(name);
        ASSERT_FALSE(path.empty()) << name;
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        ASSERT_NE(m, nullptr) << name << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(m), MUS_MP3) << name;
        Mix_FreeMusic(m);
        // The game also preloads the victory jingle as an effect: every track
        // decodes into a chunk as well.
        Decoded d = Decode(path);
        ASSERT_TRUE(d.ok) << name << ": " << Mix_GetError();
        if (n == 5) {
            EXPECT_GE(d.Seconds(), 3.0) << name;
            EXPECT_LE(d.Seconds(), 10.0) << "the jingle is short: " << name;
            EXPECT_LT(Peak(d.samples, d.samples.size() - 2 * 1152, d.samples.size()), 0.01) << "it rings out";
        } else {
            EXPECT_GE(d.Seconds(), 30.0) << name;
            EXPECT_LE(d.Seconds(), 60.0) << name;
            // The encoder's delay and padding are gone: the loop's first and last
            // MP3 frame of samples carry the music, not silence.
            double rms = Rms(d.samples, 0, d.samples.size());
            EXPECT_GE(Rms(d.samples, 0, 2 * 1152), 0.1 * rms) << "silence at the start of " << name;
            EXPECT_GE(Rms(d.samples, d.samples.size() - 2 * 1152, d.samples.size()), 0.1 * rms)
                << "silence at the end of " << name;
        }
        EXPECT_GE(Peak(d.samples, 0, d.samples.size()), 0.5) << name;
        EXPECT_GE(Rms(d.samples, 0, d.samples.size()), 0.06) << name;
        EXPECT_EQ(Clipped(d.samples), 0) << name;
        EXPECT_TRUE(seen.insert(Hash(d.samples)).second) << name << " repeats another track";
    }
}

// Mix_PlayMusic(music, -1) as the game starts a track: SDL's disk driver records
// what the mixer plays, and the second time round starts exactly where the first
// did, right after the decoded track's last sample.
TEST_F(ContentSounds, LoopsPlayRoundWithoutAGap) {
    std::string capture = writableDir + "mixer.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as the mixer runs
    for (int n : {1, 2, 3, 4, 6}) {
        std::string name = "bgm_0" + std::to_string(n) + ".mp3", path = PackagePath(name);
        ASSERT_FALSE(path.empty()) << name;
        std::filesystem::remove(capture);
        OpenMixer();
        Decoded d = Decode(path);
        ASSERT_TRUE(d.ok) << name;
        size_t frames = d.Frames(), want = frames + frames / 2;
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        ASSERT_NE(m, nullptr) << name;
        // The device has been writing silence since it opened (for as long as the
        // decoding took): the wait counts from what is there when the track starts.
        struct stat st = {};
        size_t before = stat(capture.c_str(), &st) == 0 ? (size_t)st.st_size : 0;
        ASSERT_EQ(Mix_PlayMusic(m, -1), 0) << name;
        for (int i = 0; i < 4000; i++) {  // 20 s at most
            SDL_Delay(5);
            if (stat(capture.c_str(), &st) == 0 && (size_t)st.st_size >= before + 4 * (want + 2 * MIX_RATE * 5))
                break;
        }
        Mix_HaltMusic();
        Mix_FreeMusic(m);
        CloseMixer();
        std::vector<unsigned char> bytes = ReadFileBytes(capture);
        std::vector<int16_t> c(bytes.size() / 2);
        memcpy(c.data(), bytes.data(), c.size() * 2);
        // Silence comes first while the track loads; then the first pass.
        size_t lead = 0;
        while (lead < c.size() / 2 && c[2 * lead] == 0 && c[2 * lead + 1] == 0) lead++;
        long start = -1;
        for (size_t o = lead > 4096 ? lead - 4096 : 0; o <= lead && start < 0; o++) {
            size_t k = 0;
            while (k < 4096 && 2 * (o + k) + 1 < c.size() && c[2 * (o + k)] == d.samples[2 * k] &&
                   c[2 * (o + k) + 1] == d.samples[2 * k + 1])
                k++;
            if (k == 4096) start = (long)o;
        }
        ASSERT_GE(start, 0) << name << ": the mixer's output does not begin with the track";
        ASSERT_GE(c.size() / 2, (size_t)start + want) << name << ": recorded too little";
        size_t differ = 0;
        for (size_t i = 0; i < 2 * want; i++) differ += c[2 * (size_t)start + i] != d.samples[i % d.samples.size()];
        EXPECT_EQ(differ, 0u) << name << ": the loop does not join its start exactly";
    }
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// ==================================================================== the generator
TEST_F(ContentSounds, GeneratorWritesTheSameBytesAgain) {
    std::string gen = GeneratorPath();
    if (gen.empty()) GTEST_SKIP() << "no generator in the build";
    std::string out = writableDir + "again";
    std::string cmd = "'" + gen + "' '" + out + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    size_t files = 0, bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(out)) {
        std::string name = e.path().filename().string();
        if (name.size() < 4 || (name.substr(name.size() - 4) != ".ogg" && name.substr(name.size() - 4) != ".mp3"))
            continue;
        files++;
        std::vector<unsigned char> again = ReadFileBytes(e.path().string());
        bytes += again.size();
        EXPECT_EQ(again, ReadFileBytes(PackagePath(name))) << name;
    }
    EXPECT_EQ(files, (size_t)SOUND_PRELOAD_COUNT + 4 + 6);
    EXPECT_LE(bytes, 6u << 20) << "the sounds' share of the package";
}

TEST_F(ContentSounds, GeneratorRefusesBrokenSoundData) {
    if (GeneratorPath().empty()) GTEST_SKIP() << "no generator in the build";
    const DataChange kChanges[] = {
        {"enemies.txt", "308  174", "308  1744", "no recipe for sound 1744"},
        {"skills_enemies.txt", "sound=620", "sound=6200", "no recipe for sound 6200"},
        {"sounds.txt", "sound 169 like=168", "sound 168 like=168", "sound listed twice"},
        {"sounds.txt", "layer noise len=0.035", "layer hiss len=0.035", "layer sources"},
        {"music.txt", "form A B A2\n", "form A\n", "a loop lasts 20..90 seconds"},
        {"music.txt", "play horn  grid=4 \"5", "play horn  grid=4 \"q", "bad step"},
    };
    for (const DataChange& c : kChanges) ExpectGeneratorRefuses(writableDir, c);
}
