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

// Where a run's own files go: memory when the system has it, so that the loaders'
// and savers' syncs cost nothing; else /tmp.
inline const char* FuzzTempRoot() {
    struct stat st;
    return stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0
               ? "/dev/shm"
               : "/tmp";
}

// A new directory "<FuzzTempRoot>/halvoran-fuzz-<tag>-XXXXXX"; empty when it could not be made.
inline std::string MakeFuzzTempDir(const char* tag) {
    std::string made = std::string(FuzzTempRoot()) + "/halvoran-fuzz-" + tag + "-XXXXXX";
    if (!mkdtemp(&made[0])) return std::string();
    return made;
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

// A new package under FuzzTempRoot made the engine's resource root and search path,
// and removed with whatever it holds when the run ends; false when it could not be made.
inline bool MakeFuzzPackage() {
    std::string root = MakeFuzzTempDir("pkg");
    if (root.empty()) return false;
    FuzzPackageDir() = root + "/resources-small";
    if (mkdir(FuzzPackageDir().c_str(), 0700) != 0) return false;
    atexit(RemoveFuzzPackage);
    EngSetResourceRoot(root.c_str());
    EngSetSearchPath("resources-small");
    return true;
}

#endif
