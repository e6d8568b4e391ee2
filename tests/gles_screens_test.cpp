// gles_screens_test.cpp - the GLES backend draws the game's frames as the desktop
// backend does: the same frame (the logo, the title, a battle with its HUD, and a
// frame of every way of drawing) is run twice from a fresh game on the
// frame-stepped clock, once on the SDL backend on a hidden window (in a child
// process, so that both runs start from the same process state) and once on the
// GLES backend into an offscreen OpenGL ES context, and the GLES frame read back
// with glReadPixels is compared pixel by pixel with the SDL screenshot. With
// HALVORAN_SHOT_DIR set both pictures are kept there as shot_gles_<frame>.png and
// shot_gles_<frame>_sdl.png. A battle on the GLES backend also plays its music,
// which the shell's pause, resume and mute reach.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/gles/backend_gles.h"
#include "engine/sdl/backend_sdl.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "jni/egl_offscreen.h"
#include "support/scenario.h"
#include "support/sdl_picture.h"
#include "support/test_support.h"

namespace {

// A channel may differ by this much: the desktop renderer's fixed-function
// path and the ES shader round filtering and blending a unit apart.
constexpr int kChannelTolerance = 3;
// At most this share of pixels (307 of 960 x 640) may differ by more: an edge of a
// rotated or scaled sprite may fall on either side of a pixel centre.
constexpr double kDifferingShare = 0.0005;

enum SceneKind { SCENE_LOGO, SCENE_TITLE, SCENE_BATTLE, SCENE_FEATURES };

// Every way of drawing, on a letterboxed view (a 400 x 320 design
// shown whole on the 960 x 640 frame: scale 2, 80 pixels of margin each side):
// sprites plain, rotated, flipped both ways, mirrored by a negative scale,
// additive, tinted, half transparent, magnified with nearest filtering, and
// labels plain, wrapped and aligned in a box, and clipped.
class FeatureLayer : public EngLayer {
public:
    int linear = 0, nearest = 0;
    void draw() override {
        removeAllChildren();
        int w = 0, h = 0;
        EngGetTextureSize(linear, &w, &h);
        float cw = (float)std::min(w, 64), ch = (float)std::min(h, 64);
        struct Cell {
            float rotation, scaleX;
            uint8_t flipX, flipY, opacity, additive;
            EngColor color;
        };
        const Cell cells[] = {
            {0, 1, 0, 0, 255, 0, {255, 255, 255, 255}},   {30, 1, 0, 0, 255, 0, {255, 255, 255, 255}},
            {-75, 0.6f, 0, 0, 255, 0, {255, 255, 255, 255}}, {0, 1, 1, 0, 255, 0, {255, 255, 255, 255}},
            {0, 1, 0, 1, 255, 0, {255, 255, 255, 255}},   {0, -1, 0, 0, 255, 0, {255, 255, 255, 255}},
            {0, 1, 0, 0, 255, 1, {255, 255, 255, 255}},   {0, 1, 0, 0, 255, 0, {255, 90, 40, 255}},
            {0, 1, 0, 0, 110, 0, {255, 255, 255, 255}},
        };
        for (int i = 0; i < (int)(sizeof cells / sizeof cells[0]); i++) {
            // Two copies, the second on top of the first, so additive and
            // transparent sprites blend over a picture as well as the clear colour.
            for (int copy = 0; copy < 2; copy++) {
                EngSprite* s = EngAddSprite(i * 2 + copy);
                s->texture = linear;
                s->srcX = (float)(w / 2) - cw / 2;  // the middle of the sheet is drawn
                s->srcY = (float)(h / 2) - ch / 2;
                s->srcW = cw;
                s->srcH = ch;
                s->anchorX = 0.3f;
                s->anchorY = 0.6f;
                s->x = 40.0f + (i % 5) * 80 + copy * 12;
                s->y = 250.0f - (i / 5) * 90 - copy * 12;
                s->rotation = cells[i].rotation;
                s->scaleX = cells[i].scaleX;
                s->scaleY = 1;
                s->flipX = cells[i].flipX;
                s->flipY = cells[i].flipY;
                s->opacity = cells[i].opacity;
                s->additive = cells[i].additive;
                s->color = cells[i].color;
            }
        }
        EngSprite* big = EngAddSprite(40);
        EngGetTextureSize(nearest, &w, &h);
        *big = EngSprite{nearest, 0, 0, (float)std::min(w, 24), (float)std::min(h, 24), 0.5f, 0.5f, 360, 170,
                         0, 2.5f, 2.5f, 0, 0, 255, 0, {255, 255, 255, 255}};
        struct Text {
            const char* text;
            float boxW, boxH;
            int hAlign, vAlign, clip;
            float x, y;
        };
        const Text texts[] = {
            {"Halvoran 123", 0, 0, ENG_HALIGN_LEFT, ENG_VALIGN_TOP, 0, 200, 40},
            {"A wrapped line of words in a box", 90, 50, ENG_HALIGN_CENTER, ENG_VALIGN_CENTER, 0, 300, 60},
            {"Clipped on both sides", 0, 0, ENG_HALIGN_LEFT, ENG_VALIGN_TOP, 1, 80, 30},
        };
        for (const Text& t : texts) {
            EngLabel* l = EngAddLabel(50);
            l->text = EngPushText(t.text);
            l->font = "";
            l->size = 14;
            l->boxW = t.boxW;
            l->boxH = t.boxH;
            l->hAlign = t.hAlign;
            l->vAlign = t.vAlign;
            l->x = t.x;
            l->y = t.y;
            l->color = EngColor{250, 230, 120, 230};
            l->clip = t.clip;
            l->clipX = t.x - 30;
            l->clipY = t.y - 4;
            l->clipW = 60;
            l->clipH = 8;
        }
    }
};

struct Scene {
    const char* name;
    SceneKind kind;
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class GlesTest : public HalvoranTest {
protected:
    // The game started on `backend` with the clock stepping one frame interval a
    // frame, driven to the scene; returns the frame's records as bytes.
    std::vector<std::string> Run(const EngBackend* backend, SceneKind kind) {
        stepped = *backend;
        stepped.realTime = 0;
        EXPECT_EQ(1, EngInit(&stepped, frameW, frameH, ENG_FLAG_HIDDEN));
        EngSetWritablePath(writableDir.c_str());
        EngSetSearchPath("resources-small");
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
        StartGame();
        LoadCommonSheets();
        Drive(kind);
        return ListBytes();
    }

    void Drive(SceneKind kind) {
        if (kind == SCENE_LOGO) {
            Frames(40);
            ASSERT_EQ(GS_LOGO, g.gameState);
        } else if (kind == SCENE_TITLE) {
            ASSERT_TRUE(RunToTitle());
            Frames(16);  // the curtain opens
            ASSERT_EQ(GS_TITLE, g.gameState);
        } else if (kind == SCENE_FEATURES) {
            features.linear = EngLoadTexture("FX.png");
            features.nearest = EngLoadTexture("clear.png");
            ASSERT_NE(0, features.linear);
            ASSERT_NE(0, features.nearest);
            EngSetTextureParams(features.nearest, 0, 1);
            EngSetDesignResolution(400, 320, ENG_POLICY_SHOW_ALL);
            float ox = 0, oy = 0;
            EngGetViewOffset(&ox, &oy);
            ASSERT_EQ(80, ox);
            EngSetClearColor(0.1f, 0.2f, 0.3f, 1);
            EngRunLayer(&features);
            Frames(2);
        } else {
            EnterStage(1);
            for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++) EngRunFrame();
            ASSERT_TRUE(RunUntilFight());
            for (int i = 0; i < 90; i++) {  // the objective's message is read and closed
                TapOpenAlarm();
                EngRunFrame();
            }
            ASSERT_EQ(GS_PLAY, g.gameState);
        }
    }

    // The presented list, a record a line: its bytes with the labels' texts in
    // place of their pointers.
    static std::vector<std::string> ListBytes() {
        int n = 0;
        const EngRecord* recs = EngGetDisplayList(&n);
        std::vector<std::string> out;
        for (int i = 0; i < n; i++) {
            EngRecord r = recs[i];
            std::string line;
            if (r.kind == ENG_REC_LABEL) {
                line = std::string(r.label.text ? r.label.text : "") + "|" + (r.label.font ? r.label.font : "");
                r.label.text = r.label.font = nullptr;
            }
            line.append((const char*)&r, sizeof r);
            out.push_back(line);
        }
        return out;
    }

    // The desktop run in a child process: its screenshot and its list land in the
    // writable directory. 1 when the child succeeded.
    int RunDesktopChild(SceneKind kind, const std::string& png, const std::string& list) {
        pid_t pid = fork();
        if (pid == 0) {
            std::vector<std::string> recs = Run(EngSdlBackend(), kind);
            int ok = !HasFailure() && EngSaveScreenshot(png.c_str()) == 1;
            std::string bytes;
            for (const std::string& r : recs) bytes += std::to_string(r.size()) + ":" + r;
            ok = ok && WriteFileBytes(list, bytes.data(), bytes.size());
            EngShutdown();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static std::vector<std::string> ReadList(const std::string& path) {
        std::vector<unsigned char> bytes = ReadFileBytes(path);
        std::string all(bytes.begin(), bytes.end());
        std::vector<std::string> out;
        for (size_t at = 0; at < all.size();) {
            size_t colon = all.find(':', at);
            if (colon == std::string::npos) break;
            size_t n = std::stoul(all.substr(at, colon - at));
            out.push_back(all.substr(colon + 1, n));
            at = colon + 1 + n;
        }
        return out;
    }

    // The first record two lists differ in; -1 when they are equal.
    static int FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (size_t i = 0; i < a.size() && i < b.size(); i++)
            if (a[i] != b[i]) return (int)i;
        return a.size() == b.size() ? -1 : (int)std::min(a.size(), b.size());
    }

    static int64_t NoClock() { return 0; }
    FeatureLayer features;
    EngBackend stepped;
    ShellServices services = {};
};

class GlesScreensTest : public GlesTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(GlesScreensTest, TheFrameMatchesTheDesktopBackend) {
    const std::string name = std::string("shot_gles_") + GetParam().name;
    const char* shotDir = getenv("HALVORAN_SHOT_DIR");

    std::string sdlPath = shotDir ? std::string(shotDir) + "/" + name + "_sdl.png" : writableDir + "sdl.png";
    ASSERT_TRUE(RunDesktopChild(GetParam().kind, sdlPath, writableDir + "sdl.list")) << "the desktop run failed";
    std::vector<std::string> sdlList = ReadList(writableDir + "sdl.list");
    SdlPicture sdl(sdlPath);
    ASSERT_NE(nullptr, sdl.img);

    EglOffscreen egl;
    ASSERT_EQ(1, egl.Open(frameW, frameH)) << "no offscreen OpenGL ES context";
    std::vector<std::string> glesList = Run(EngGlesBackend(), GetParam().kind);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(-1, FirstDifference(sdlList, glesList))
        << "both runs present the same records (" << sdlList.size() << " and " << glesList.size() << ")";
    EXPECT_GT(EngGlesDrawCalls(), 0);
    EXPECT_LT(EngGlesDrawCalls(), EngGlesQuads()) << "sprites of one texture share a call";
    std::vector<uint8_t> gles = egl.ReadRgba();
    ASSERT_EQ(GL_NO_ERROR, glGetError());

    ASSERT_EQ(frameW, sdl.img->w);
    ASSERT_EQ(frameH, sdl.img->h);
    int differing = 0, worst = 0;
    for (int y = 0; y < frameH; y++)
        for (int x = 0; x < frameW; x++) {
            SDL_Color a = sdl.At(x, y);
            const uint8_t* b = &gles[((size_t)y * frameW + x) * 4];
            int d = std::max({abs(a.r - b[0]), abs(a.g - b[1]), abs(a.b - b[2])});
            worst = std::max(worst, d);
            differing += d > kChannelTolerance;
        }
    double share = (double)differing / (frameW * frameH);
    EXPECT_LE(share, kDifferingShare) << differing << " pixels differ by more than " << kChannelTolerance
                                      << "; the worst by " << worst;
    RecordProperty("differing_pixels", differing);
    RecordProperty("worst_channel_difference", worst);

    // The screenshot draws the same list again: it is the frame read back.
    std::string glesPath = shotDir ? std::string(shotDir) + "/" + name + ".png" : writableDir + "gles.png";
    ASSERT_EQ(1, EngSaveScreenshot(glesPath.c_str()));
    SdlPicture shot(glesPath);
    ASSERT_NE(nullptr, shot.img);
    int unlike = 0;
    for (int y = 0; y < frameH; y++)
        for (int x = 0; x < frameW; x++) {
            SDL_Color a = shot.At(x, y);
            const uint8_t* b = &gles[((size_t)y * frameW + x) * 4];
            unlike += a.r != b[0] || a.g != b[1] || a.b != b[2];
        }
    EXPECT_EQ(0, unlike);
    EngShutdown();
    egl.Close();
}

// The battle's music plays through the GLES backend's mixer (the tests' dummy
// sound device), and the shell's pause, resume and mute reach it.
TEST_F(GlesTest, TheShellPausesResumesAndMutesTheMusic) {
    EglOffscreen egl;
    ASSERT_EQ(1, egl.Open(frameW, frameH));
    Run(EngGlesBackend(), SCENE_BATTLE);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(1, EngGlesAudioOpen());
    ASSERT_EQ(1, Mix_PlayingMusic()) << "the battle's track";
    EXPECT_EQ(0, Mix_PausedMusic());
    GameStart();  // as the logo does; the stage was entered without it
    PauseMusic();
    EXPECT_EQ(1, Mix_PausedMusic());
    ResumeMusic();
    EXPECT_EQ(0, Mix_PausedMusic());
    SetSoundMute(1);
    EXPECT_EQ(0, Mix_PlayingMusic());
    EngShutdown();
}

INSTANTIATE_TEST_SUITE_P(Frames, GlesScreensTest,
                         ::testing::Values(Scene{"logo", SCENE_LOGO}, Scene{"title", SCENE_TITLE},
                                           Scene{"battle", SCENE_BATTLE}, Scene{"features", SCENE_FEATURES}),
                         [](const ::testing::TestParamInfo<Scene>& p) { return std::string(p.param.name); });

}  // namespace
