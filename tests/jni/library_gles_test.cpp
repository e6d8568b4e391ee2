// library_gles_test.cpp - libhalvoran.so draws into the shell's GL surface: this
// test plays the shell's rendering thread, as a phone's GL view does. It makes an
// offscreen OpenGL ES context current, loads the library, starts it with
// nativeInit and runs frames with nativeRender at the display's pace, reading the
// surface back; then it loses the context, makes a new one current and calls
// nativeInit again, as the shell does when its surface is re-created, and the
// frames that follow must draw the same pictures. The renderer's natives take no
// Java objects, so they are called with null ones.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <jni.h>
#include <stdlib.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "jni/egl_offscreen.h"

namespace {

enum { W = 960, H = 640 };

typedef jint (*InitFn)(JNIEnv*, jclass, jint, jint);
typedef jint (*IntFn)(JNIEnv*, jclass);

// Distinct colours of a frame (4 bits a channel) and its pixels that are not white
// (the logo's backdrop): how much of a picture it holds.
struct Look {
    size_t colours;
    int painted;
};

Look Measure(const std::vector<uint8_t>& px) {
    std::set<int> seen;
    int painted = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        seen.insert((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
        painted += px[i] < 230 || px[i + 1] < 230 || px[i + 2] < 230;
    }
    return Look{seen.size(), painted};
}

class LibraryGlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/halvoran-lib-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        setenv("XDG_DATA_HOME", dir.c_str(), 1);  // the library's writable directory
        ASSERT_EQ(1, egl.Open(W, H)) << "no offscreen OpenGL ES context";
        lib = dlopen(HALVORAN_JNI_LIB, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, lib) << dlerror();
        init = (InitFn)Native("nativeInit");
        render = (IntFn)Native("nativeRender");
        reloads = (IntFn)Native("nativeTextureReloads");
        state = (IntFn)Native("nativeGetGameState");
        ASSERT_TRUE(init && render && reloads && state);
    }
    void TearDown() override {
        egl.Close();
        std::string cmd = "rm -rf '" + dir + "'";
        if (!dir.empty() && system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }

    void* Native(const char* name) {
        return dlsym(lib, (std::string("Java_com_vantrel_halvoran_google_global_HalvoranRenderer_") + name).c_str());
    }

    // Frames at about the display's 60 a second, the last one read back.
    std::vector<uint8_t> Frames(int n) {
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(1, render(nullptr, nullptr));
            usleep(16000);
        }
        return egl.ReadRgba();
    }

    EglOffscreen egl;
    void* lib = nullptr;
    InitFn init = nullptr;
    IntFn render = nullptr, reloads = nullptr, state = nullptr;
    std::string dir;
};

TEST_F(LibraryGlesTest, TheLogoIsDrawnAndDrawnAgainOnARecreatedSurface) {
    ASSERT_EQ(1, init(nullptr, nullptr, W, H));
    Look before = Measure(Frames(40));
    ASSERT_EQ(0, state(nullptr, nullptr)) << "still the logo";
    EXPECT_GT(before.colours, 60u) << "a painted logo on the surface";
    EXPECT_GT(before.painted, W * H / 20);

    // The surface is destroyed with its context and a new one is created: its
    // textures are empty until the library loads them again.
    egl.Drop();
    ASSERT_EQ(1, egl.Open(W, H));
    ASSERT_EQ(1, init(nullptr, nullptr, W, H));
    EXPECT_EQ(1, reloads(nullptr, nullptr));
    Look after = Measure(Frames(2));
    ASSERT_EQ(0, state(nullptr, nullptr));
    EXPECT_GT(after.colours, before.colours / 2) << "the logo's pictures are back";
    EXPECT_GT(after.painted, before.painted / 2);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

}  // namespace
