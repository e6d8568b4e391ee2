// sdl_screens_test.cpp - the screens before the game painted by the desktop backend
// on a hidden (offscreen) window: the title's backdrop, name and start plaque in
// many colours with the notice written on its dark foot, the options panel pulled
// out above the gear, an intro page on its parchment with the caption in ink, and
// on a wide window the backdrops' mirrored copies in the margins (no black
// column). With HALVORAN_SHOT_DIR set, the pictures are kept there as
// shot_title.png, shot_options.png, shot_intro.png (and the intro's other pages as
// shot_intro_panels.png, shot_intro_allies.png, shot_intro_allies_panels.png,
// shot_intro_letters.png), shot_title_wide.png and shot_intro_wide.png.
#include <stdlib.h>

#include <set>
#include <string>

#include "support/sdl_screen.h"

#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"

namespace {

class SdlScreensTest : public SdlScreenTest {
protected:
    // Distinct colours (4 bits a channel), the mean brightness and the share of
    // near-black pixels in a box of design points.
    struct Look {
        size_t colours;
        double bright, black;
    };
    static Look Measure(const SdlPicture& p, int x0, int y0, int x1, int y1) {
        std::set<int> seen;
        double sum = 0;
        int n = 0, dark = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color c = p.At(x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
                sum += (c.r + c.g + c.b) / 3.0;
                dark += c.r + c.g + c.b < 24;
                n++;
            }
        return Look{seen.size(), n ? sum / n : 0, n ? (double)dark / n : 0};
    }
    // Columns of design points in [x0, x1) that are black from top to bottom.
    static int BlackColumns(const SdlPicture& p, int x0, int x1) {
        int black = 0;
        for (int x = x0 * SCALE; x < x1 * SCALE; x++) {
            int lit = 0;
            for (int y = 0; y < p.img->h && !lit; y += 3) {
                SDL_Color c = p.At(x, y);
                lit = c.r + c.g + c.b >= 24;
            }
            black += !lit;
        }
        return black;
    }

    void EnterTitle() {
        SetGameState(GS_TITLE);
        Frames(16);  // the curtain opens
        ASSERT_EQ(GS_TITLE, g.gameState);
    }
};

TEST_F(SdlScreensTest, TheTitleIsPainted) {
    EnterTitle();
    SdlPicture p(Shot("shot_title.png"));
    ASSERT_NE(nullptr, p.img) << IMG_GetError();
    Look all = Measure(p, 0, 0, scrWidth, scrHeight);
    EXPECT_GT(all.colours, 120u) << "a painted scene";
    EXPECT_LT(all.black, 0.05);
    // The sky above the name is darker than the dawn at the horizon.
    EXPECT_LT(Measure(p, scrCx + 180, 2, scrCx + 230, 8).bright + 60, Measure(p, scrCx, 188, scrCx + 40, 198).bright);
    // The name plate and the start plaque hold gold and red.
    Look name = Measure(p, scrCx - 20, scrCy - 150, scrCx + 220, scrCy - 110);
    EXPECT_GT(name.colours, 20u);
    Look plaque = Measure(p, scrCx + 66, scrCy + 60, scrCx + 150, scrCy + 90);
    EXPECT_GT(plaque.colours, 12u);
    // The notice's white ink on the dark foot of the field.
    int white = 0;
    for (int x = (scrCx - 100) * SCALE; x < (scrCx + 100) * SCALE; x++)
        for (int y = (scrHeight - 46) * SCALE; y < (scrHeight - 30) * SCALE; y++) {
            SDL_Color c = p.At(x, y);
            white += c.r > 220 && c.g > 220 && c.b > 220;
        }
    EXPECT_GT(white, 100);
}

TEST_F(SdlScreensTest, TheOptionsPanelRisesAboveTheGear) {
    EnterTitle();
    SdlPicture closed(Screenshot("title_closed.png"));
    Tap(27, (float)(scrHeight - 27));
    Frames(OPTION_SLIDE_MAX + 2);
    ASSERT_EQ(OPTION_SLIDE_MAX, gsOp.slide);
    SdlPicture open(Shot("shot_options.png"));
    ASSERT_NE(nullptr, open.img);
    // Where the reset and sound buttons now stand, the picture changed.
    int changed = 0;
    for (int y = (scrHeight - 170) * SCALE; y < (scrHeight - 60) * SCALE; y++)
        for (int x = 6 * SCALE; x < 48 * SCALE; x++) {
            SDL_Color a = closed.At(x, y), b = open.At(x, y);
            changed += abs(a.r - b.r) + abs(a.g - b.g) + abs(a.b - b.b) > 60;
        }
    EXPECT_GT(changed, 2000);
}

TEST_F(SdlScreensTest, AnIntroPageIsAStorybookPage) {
    SetGameState(GS_INTRO);
    Frames(3);
    SdlPicture p(Shot("shot_intro.png"));
    ASSERT_NE(nullptr, p.img);
    // The caption's side is light parchment, with the caption's ink on it.
    Look page = Measure(p, scrCx - 230, scrCy - 150, scrCx - 10, scrCy + 150);
    EXPECT_GT(page.bright, 150);
    EXPECT_GT(page.colours, 20u);
    // The picture beside it is a painted scene, darker than the page.
    Look picture = Measure(p, scrCx + 40, scrCy - 110, scrCx + 210, scrCy + 110);
    EXPECT_GT(picture.colours, 60u);
    EXPECT_LT(picture.bright, page.bright);
    // The other pages, for the record.
    Tap(100, 100);
    Frames(30);
    Shot("shot_intro_panels.png");
    Tap(100, 100);
    Frames(2);
    Shot("shot_intro_allies.png");
    Tap(100, 100);
    Frames(30);
    Shot("shot_intro_allies_panels.png");
    introStep = 4;
    introFrame = 0;
    Frames(12);
    Shot("shot_intro_letters.png");
}

class SdlWideScreensTest : public SdlScreensTest {
protected:
    SdlWideScreensTest() { frameW = 1136; }
};

TEST_F(SdlWideScreensTest, TheMirroredCopiesFillTheMargins) {
    ASSERT_EQ(568, scrWidth);
    EnterTitle();
    SdlPicture title(Shot("shot_title_wide.png"));
    ASSERT_NE(nullptr, title.img);
    ASSERT_EQ(1136, title.img->w);
    EXPECT_EQ(0, BlackColumns(title, 0, scrWidth));
    EXPECT_GT(Measure(title, 0, 0, 44, scrHeight).colours, 30u) << "the left margin is painted";
    EXPECT_GT(Measure(title, scrWidth - 44, 0, scrWidth, scrHeight).colours, 30u) << "the right margin";
    SetGameState(GS_INTRO);
    Frames(3);
    SdlPicture intro(Shot("shot_intro_wide.png"));
    ASSERT_NE(nullptr, intro.img);
    EXPECT_EQ(0, BlackColumns(intro, 0, scrWidth));
}

}  // namespace
