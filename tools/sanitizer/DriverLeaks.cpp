// Linked into every program of the sanitizer build, so that LeakSanitizer reports our leaks and not the system's.

/// Keeps Mesa and the other drivers loaded. Unloading one would lose its globals, and all that they hold would read
/// as leaked from a module without a name, which no suppression can single out.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves its connection to the desktop's message bus behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
