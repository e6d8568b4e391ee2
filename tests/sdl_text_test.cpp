// sdl_text_test.cpp - the game's text calls drawn by the desktop backend on a hidden
// (offscreen) window with the generated package's fonts: every language shows real
// glyphs, paragraphs wrap, boxes align, the scroll view clips and follows the drag,
// labels are rendered once while they stay the same, and no font file outside the
// package is ever opened.
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/backend_sdl.h"
#include "support/sdl_picture.h"
#include "support/test_support.h"

#include "graphics/text.h"
#include "host/bridge.h"
#include "host/host.h"
#include "host/touch.h"

// ---- Every file the process opens by name passes here; font files are noted.
namespace {
std::vector<std::string> fontOpens;

void NoteOpen(const char* path) {
    if (!path) return;
    const char* dot = strrchr(path, '.');
    if (dot && (strcmp(dot, ".ttf") == 0 || strcmp(dot, ".otf") == 0 || strcmp(dot, ".ttc") == 0))
        fontOpens.push_back(path);
}
}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode) {
    static FILE* (*real)(const char*, const char*) = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, "fopen");
    NoteOpen(path);
    return real(path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    static FILE* (*real)(const char*, const char*) = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, "fopen64");
    NoteOpen(path);
    return real(path, mode);
}

namespace {

enum { SCALE = 2 };

int language;
int Language() { return language; }

// Bright pixels of a screenshot, as a mask, with their bounding box in design points.
struct Ink {
    std::vector<char> on;
    int w = 0, h = 0, count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // design points
    explicit Ink(const SdlPicture& p) {
        if (!p.img) return;
        w = p.img->w;
        h = p.img->h;
        on.assign((size_t)w * h, 0);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                SDL_Color c = p.At(x, y);
                if (c.r + c.g + c.b < 3 * 128) continue;
                on[(size_t)y * w + x] = 1;
                count++;
                left = std::min(left, x / SCALE);
                right = std::max(right, x / SCALE);
                top = std::min(top, y / SCALE);
                bottom = std::max(bottom, y / SCALE);
            }
    }
    int Row(int py) const {
        int n = 0;
        for (int x = 0; x < w; x++) n += on[(size_t)py * w + x];
        return n;
    }
    int Differ(const Ink& o) const {
        int n = 0;
        for (size_t i = 0; i < on.size() && i < o.on.size(); i++) n += on[i] != o.on[i];
        return n;
    }
};

// Draws whatever the test puts in `paint` as the frame, on black.
struct PaintLayer : EngLayer {
    std::function<void()> paint;
    void draw() override {
        EngClearDisplayList();
        if (paint) paint();
    }
};

class SdlTextTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        ASSERT_EQ(1, EngInit(EngSdlBackend(), frameW, frameH, ENG_FLAG_HIDDEN)) << SDL_GetError();
        EngSetWritablePath(writableDir.c_str());
        EngSetSearchPath("resources-small");
        EngSetDesignResolution(480, 320, ENG_POLICY_NO_BORDER);
        mg.screenH = 320;
        scrHeight = 320;
        services.getLanguageCode = Language;
        SetShellServices(&services);
        language = 1;
        SetFontColorRGB(255, 255, 255);
        SetTextLayer(1);
        EngRunLayer(&layer);
    }

    // One frame of `paint`, photographed.
    Ink Shot(std::function<void()> paint, const char* keep = nullptr) {
        layer.paint = paint;
        EXPECT_EQ(1, EngRunFrame());
        std::string path = writableDir + "text.png";
        EXPECT_EQ(1, EngSaveScreenshot(path.c_str()));
        if (keep) EngSaveScreenshot(keep);
        SdlPicture pic(path);
        EXPECT_NE(nullptr, pic.img) << IMG_GetError();
        return Ink(pic);
    }

    ShellServices services = {};
    PaintLayer layer;
};

// Two different characters of each language drawn alone: both leave ink, and the
// ink differs, so neither is an empty label nor the same missing-glyph box.
TEST_F(SdlTextTest, EveryLanguageShowsRealGlyphs) {
    struct Case {
        const char* what;
        int language;
        const char *a, *b;
    } cases[] = {
        {"Latin", 1, "R", "W"},
        {"Korean in the Latin face", 0, "\xea\xb0\x80", "\xed\x9e\x98"},      // 가 힘
        {"Japanese", 2, "\xe3\x81\x82", "\xe6\x88\xa6"},                      // あ 戦
        {"Korean beside Latin", 0, "HP \xea\xb0\x80", "HP \xed\x9e\x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        language = c.language;
        Ink a = Shot([&] { DrawText(100, 100, 200, 100, c.a, 48, 11); });
        Ink b = Shot([&] { DrawText(100, 100, 200, 100, c.b, 48, 11); });
        EXPECT_GT(a.count, 200);
        EXPECT_GT(b.count, 200);
        EXPECT_GT(a.Differ(b), (a.count + b.count) / 4) << "two characters, two shapes";
    }
}

// DrawStr with align 0 puts the left edge at x and wraps at 200 points; align 1
// centres a line on x.
TEST_F(SdlTextTest, ParagraphsWrapAtTwoHundredPoints) {
    const char* text = "The enemy gathers beyond the river and the gate must hold until dawn";
    Ink para = Shot([&] { DrawStr(10, 100, text, 0); });
    EXPECT_GE(para.left, 10);
    EXPECT_LE(para.left, 14);
    EXPECT_LE(para.right, 210);
    EXPECT_GT(para.right, 150);
    EXPECT_GT(para.bottom - para.top, 40) << "several lines";

    Ink line = Shot([&] { DrawStr(240, 100, "Victory", 1); });
    EXPECT_NEAR(240, (line.left + line.right) / 2.0, 3);
    EXPECT_NEAR(100, (line.top + line.bottom) / 2.0, 6);
}

// The box is (100, 60, 240, 120); the ink hugs the sides the alignment names.
TEST_F(SdlTextTest, DrawTextAlignsInItsBox) {
    struct Case {
        int align;
        int hSide, vSide;  // -1 left/top, 0 centre, 1 right/bottom
    } cases[] = {{0, -1, 0}, {11, 0, -1}, {22, 1, 1}, {21, 0, 1}, {2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Ink ink = Shot([&] { DrawText(100, 60, 240, 120, "Gold", 20, c.align); });
        ASSERT_GT(ink.count, 50);
        double cx = (ink.left + ink.right) / 2.0, cy = (ink.top + ink.bottom) / 2.0;
        double h = c.hSide < 0 ? ink.left : c.hSide > 0 ? ink.right : cx;
        double v = c.vSide < 0 ? ink.top : c.vSide > 0 ? ink.bottom : cy;
        EXPECT_NEAR(220 + 120 * c.hSide, h, 4);
        EXPECT_NEAR(120 + 60 * c.vSide, v, 10);
    }
}

// The view shows its box only; dragged 30 points up, every row of ink is the row
// 30 points lower in the still view, and the lines below the box come into it.
TEST_F(SdlTextTest, TheScrollViewClipsAndFollowsTheDrag) {
    const char* text = "First line\nSecond line\nThird line\nFourth line\nFifth line";
    auto view = [&] { DrawTextView(100, 100, 200, 60, text, 16, 0); };
    Ink still = Shot(view);
    mTouch.touchPhase = TOUCH_MOVED;
    mTouch.dragY = -30;
    Ink dragged = Shot(view);
    mTouch = TouchRecord{};
    for (const Ink* ink : {&still, &dragged}) {
        ASSERT_GT(ink->count, 100);
        EXPECT_GE(ink->left, 100);
        EXPECT_LE(ink->right, 299);
        EXPECT_GE(ink->top, 100);
        EXPECT_LE(ink->bottom, 159);
    }
    for (int y = 100 * SCALE; y < 130 * SCALE; y++)
        EXPECT_NEAR(still.Row(y + 30 * SCALE), dragged.Row(y), 2) << "row " << y;
    int below = 0;
    for (int y = 130 * SCALE; y < 160 * SCALE; y++) below += dragged.Row(y);
    EXPECT_GT(below, 50) << "text from under the box scrolled into view";
}

// A steady frame renders nothing new: the same labels come from the cache. A new
// text, size, wrap width or alignment is rendered once; a new colour is not.
TEST_F(SdlTextTest, LabelsAreRenderedOnceWhileTheyStayTheSame) {
    struct Label {
        const char* text;
        float size, w;
        int align;
        float r;
    } label = {"Wave 3", 16, 120, 0, 255};
    auto paint = [&] {
        SetFontColorRGB(label.r, 200, 100);
        DrawText(20, 20, label.w, 30, label.text, label.size, label.align);
        DrawStr(240, 200, "Gold", 1);
    };
    Shot(paint);
    long rendered = 0, reused = 0, base = 0;
    EngSdlTextStats(&base, &reused);
    long uploads = EngSdlTextureUploads();
    EXPECT_EQ(2, base);
    for (int i = 0; i < 5; i++) Shot(paint);
    EngSdlTextStats(&rendered, &reused);
    EXPECT_EQ(base, rendered) << "steady frames render no text";
    EXPECT_EQ(uploads, EngSdlTextureUploads());

    struct Change {
        const char* what;
        Label to;
        long renders;
    } changes[] = {
        {"colour", {"Wave 3", 16, 120, 0, 90}, 0},
        {"text", {"Wave 4", 16, 120, 0, 90}, 1},
        {"size", {"Wave 4", 18, 120, 0, 90}, 1},
        {"wrap width", {"Wave 4", 18, 140, 0, 90}, 1},
        {"alignment", {"Wave 4", 18, 140, 2, 90}, 1},
        {"vertical alignment only", {"Wave 4", 18, 140, 12, 90}, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        EngSdlTextStats(&base, &reused);
        label = c.to;
        Shot(paint);
        Shot(paint);
        EngSdlTextStats(&rendered, &reused);
        EXPECT_EQ(c.renders, rendered - base);
    }
}

// Known, unknown and Korean-fallback fonts: every font file opened is a package file.
TEST_F(SdlTextTest, NoFontIsOpenedOutsideThePackage) {
    fontOpens.clear();
    language = 2;
    Shot([] {
        DrawStr(100, 40, "Start", 1);
        DrawText(100, 80, 200, 40, "\xe6\x88\xa6\xe3\x81\x86", 20, 0);  // 戦う
        DrawStr(100, 140, "\xea\xb2\x8c\xec\x9e\x84", 1);                // 게임
        EngLabel* l = EngAddLabel(1);
        l->text = EngPushText("Unknown");
        l->font = "NoSuchFont";
        l->size = 14;
        l->x = l->y = 100;
        l->color = EngColor{255, 255, 255, 255};
    });
    std::string package = std::string(EngGetResourceRoot()) + "/resources-small/fonts/";
    bool latin = false, cjk = false;
    for (const std::string& p : fontOpens) {
        EXPECT_EQ(0u, p.find(package)) << p;
        latin |= p == package + "LithosPro-Regular.otf";
        cjk |= p == package + "DroidSansJapanese.ttf";
    }
    EXPECT_TRUE(latin);
    EXPECT_TRUE(cjk);
}

// A package without fonts: labels draw nothing, and still no other font is looked for.
TEST_F(SdlTextTest, APackageWithoutFontsDrawsNoText) {
    UsePrivatePackage();
    fontOpens.clear();
    Ink ink = Shot([] {
        DrawStr(100, 40, "Start", 1);
        DrawText(100, 80, 200, 40, "\xea\xb2\x8c\xec\x9e\x84", 20, 0);
    });
    EXPECT_EQ(0, ink.count);
    EXPECT_TRUE(fontOpens.empty()) << fontOpens.front();
}

}  // namespace
