// Built only into sanitised executables. The GL driver unloads its parts at exit, after which the
// leak checker can no longer read their symbols and reports their caches as leaks: keep them loaded.
extern "C" int dlclose(void*) { return 0; }
