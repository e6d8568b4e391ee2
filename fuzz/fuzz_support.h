// fuzz_support.h - what the fuzz targets share: the check that ends a run on a
// broken promise, and a package directory of the run's own for the files a target
// writes and loads through the engine's file utilities.
#ifndef HALVORAN_FUZZ_SUPPORT_H
#define HALVORAN_FUZZ_SUPPORT_H

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/engine.h"

// A broken promise of the code under test stops the fuzzer with a crash report.
inline void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// The package's directory: <root>/resources-small.
inline std::string& FuzzPackageDir() {
    static std::string dir;
    return dir;
}

inline void RemoveFuzzPackage() {
    const std::string& dir = FuzzPackageDir();
    if (dir.empty()) return;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') unlink((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
    rmdir(dir.c_str());
    rmdir(dir.substr(0, dir.rfind('/')).c_str());
}

// A new package under /tmp made the engine's resource root and search path, and
// removed with whatever it holds when the run ends; false when it could not be made.
inline bool MakeFuzzPackage() {
    char root[] = "/tmp/halvoran-fuzz-XXXXXX";
    if (!mkdtemp(root)) return false;
    FuzzPackageDir() = std::string(root) + "/resources-small";
    if (mkdir(FuzzPackageDir().c_str(), 0700) != 0) return false;
    atexit(RemoveFuzzPackage);
    EngSetResourceRoot(root);
    EngSetSearchPath("resources-small");
    return true;
}

#endif
