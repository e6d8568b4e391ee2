// content_logo_test.cpp - the generated logo sheet in the build's package directory:
// the logo screen's four quarters and FillRect's white rectangle load as the game
// loads them, the texture holds what they promise, and the generator writes the
// same bytes again.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>

#include <cairo.h>

#include "graphics/draw.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "writer/mixwriter.h"

namespace {

int drawLayerStandIn;

std::string PackagePath(const char* name) {
    char path[ENG_PATH_MAX];
    if (!EngFullPathForFile(name, path, sizeof path)) return "";
    return path;
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const uint8_t* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t v;
    memcpy(&v, row + 4 * x, 4);
    return v;
}

struct Coverage {
    int opaque, white, coloured;  // pixels fully opaque, opaque white, opaque and not white
};

Coverage Cover(cairo_surface_t* s, const _IMAGE& img) {
    Coverage c = {0, 0, 0};
    for (int y = img.y; y < img.y + img.h; y++) {
        for (int x = img.x; x < img.x + img.w; x++) {
            uint32_t p = Pixel(s, x, y);
            if (p >> 24 != 0xFF) continue;
            c.opaque++;
            if (p == 0xFFFFFFFFu) c.white++;
            else c.coloured++;
        }
    }
    return c;
}

}  // namespace

class ContentLogo : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        memset(imgLogo, 0, sizeof imgLogo);
        memset(imgRect, 0, sizeof imgRect);
        M_LoadImageTableFromMotFile("logo.mot", 0, imgLogo, 32);
        M_LoadImageTableFromMotFile("logo.mot", 1, imgRect, 4);
        std::string png = PackagePath("logo.png");
        ASSERT_FALSE(png.empty()) << "logo.png is not in the package";
        texture = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(texture), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_format(texture), CAIRO_FORMAT_ARGB32);
    }
    void TearDown() override {
        if (texture) cairo_surface_destroy(texture);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // The rectangle lies inside the texture.
    void ExpectInside(const _IMAGE& img, const char* what) {
        EXPECT_GE(img.x, 0) << what;
        EXPECT_GE(img.y, 0) << what;
        EXPECT_LE(img.x + img.w, cairo_image_surface_get_width(texture)) << what;
        EXPECT_LE(img.y + img.h, cairo_image_surface_get_height(texture)) << what;
    }
    cairo_surface_t* texture = nullptr;
};

TEST_F(ContentLogo, LogoQuartersTileTheLogoScreen) {
    // Drawn at half size with their top-left corners on a 127 x 77 grid, the quarters
    // meet only when each is 254 x 154 with its pivot at the top-left corner.
    for (int i = 4; i <= 7; i++) {
        const _IMAGE& q = imgLogo[i];
        ASSERT_NE(q.texture, 0) << "quarter " << i;
        EXPECT_STREQ(g_Texture[q.texture].name, "logo.png");
        EXPECT_EQ(q.w, 254) << i;
        EXPECT_EQ(q.h, 154) << i;
        EXPECT_FLOAT_EQ(q.anchorX, 0.0f) << i;
        EXPECT_FLOAT_EQ(q.anchorY, 1.0f) << i;
        ExpectInside(q, "quarter");
        Coverage c = Cover(texture, q);
        EXPECT_GT(c.coloured, 254 * 154 / 8) << "quarter " << i << " shows too little of the logo";
    }
    for (int i = 8; i < 32; i++) EXPECT_EQ(imgLogo[i].texture, 0) << i;

    // Quarters 4 and 5 continue each other across the vertical seam, 4 and 6 across
    // the horizontal one: cut from one drawing, neighbours match far more often than not.
    auto seamMatches = [&](const _IMAGE& a, const _IMAGE& b, bool vertical) {
        int same = 0, n = vertical ? a.h : a.w;
        for (int k = 0; k < n; k++) {
            uint32_t pa = vertical ? Pixel(texture, a.x + a.w - 1, a.y + k) : Pixel(texture, a.x + k, a.y + a.h - 1);
            uint32_t pb = vertical ? Pixel(texture, b.x, b.y + k) : Pixel(texture, b.x + k, b.y);
            same += (pa >> 24) == (pb >> 24);
        }
        return same * 10 >= n * 9;
    };
    EXPECT_TRUE(seamMatches(imgLogo[4], imgLogo[5], true));
    EXPECT_TRUE(seamMatches(imgLogo[6], imgLogo[7], true));
    EXPECT_TRUE(seamMatches(imgLogo[4], imgLogo[6], false));
    EXPECT_TRUE(seamMatches(imgLogo[5], imgLogo[7], false));
}

TEST_F(ContentLogo, RectIsOpaqueWhiteWithTopLeftPivot) {
    const _IMAGE& r = imgRect[0];
    ASSERT_NE(r.texture, 0);
    EXPECT_EQ(r.texture, imgLogo[4].texture) << "one texture per sheet";
    EXPECT_EQ(r.w, 100);
    EXPECT_EQ(r.h, 100);
    EXPECT_FLOAT_EQ(r.anchorX, 0.0f);
    EXPECT_FLOAT_EQ(r.anchorY, 1.0f);
    ExpectInside(r, "rect");
    EXPECT_EQ(Cover(texture, r).white, 100 * 100);
    // Its gutter is white too, so a scaled rectangle keeps hard edges.
    EXPECT_EQ(Pixel(texture, r.x - 1, r.y - 1), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(texture, r.x + r.w, r.y + r.h), 0xFFFFFFFFu);
    for (int i = 1; i < 4; i++) EXPECT_EQ(imgRect[i].texture, 0) << i;
}

TEST_F(ContentLogo, GeneratorWritesTheSameBytesAgain) {
    std::string root = EngGetResourceRoot();
    std::string gen = root + "/content/halvoran_gen";
    if (!std::filesystem::exists(gen)) GTEST_SKIP() << "no generator at " << gen;
    std::string out = writableDir + "again";
    std::string cmd = "'" + gen + "' '" + out + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    for (const char* name : {"logo.mot", "logo.png"}) {
        EXPECT_EQ(ReadFileBytes(out + "/" + name), ReadFileBytes(PackagePath(name))) << name;
    }
}
