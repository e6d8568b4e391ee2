// keep_loaded.cpp - linked into the tests and the game of the sanitizer tree only:
// dlclose leaves every library loaded, so that LeakSanitizer, which reports at exit,
// still knows the module of each frame and the globals through which a driver keeps
// its memory. SDL unloads the GL and EGL drivers it opened at SDL_Quit; what they
// still held would otherwise show as leaks in "<unknown module>".
extern "C" int dlclose(void*) {
    return 0;
}
