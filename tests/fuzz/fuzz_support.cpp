/*
 * Gives fuzz targets one scratch folder, raw file access and the round trip that drives a format's
 * reader and writer. The folder is made by the first call that needs a path and removed at a
 * normal exit. A failed check prints its message and aborts, and an abort skips exit handlers, so
 * the folder then stays on disk.
 */
#include "tests/fuzz/fuzz_support.h"

#include "uilib/quillo.h"
#include "xmldoc/text.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Removed at exit; kept apart from the string, which is gone by then.
char g_folder[64];

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

}  // namespace

const std::string& Fuzz_Folder() {
    static const std::string folder = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::snprintf(g_folder, sizeof g_folder, "%s/quillo-fuzz-XXXXXX", base);
        // mkdtemp replaces the six X's in place, so the path has to be in a writable array. The
        // longer base gives 27 characters, well within 64.
        if (!mkdtemp(g_folder)) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit(RemoveFolder);
        return std::string(g_folder);
    }();
    return folder;
}

std::wstring Fuzz_WidePath(const std::string& name) {
    return Text_FromUtf8(Fuzz_Folder() + "/" + name);
}

void Fuzz_Write(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Fuzz_Check(static_cast<bool>(out), "the input could not be written");
}

std::string Fuzz_Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Fuzz_Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

void Fuzz_InitWindows() {
    // The last 0 keeps a platform already set in the environment. It has to be set before the
    // library starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QInitQuillo(0);
}

void Fuzz_CheckRewrites(std::string_view bytes, const std::string& extension,
                        const Fuzz_Rewrite& readAndWrite) {
    const auto name = [&](const char* stem) { return std::string(stem) + "." + extension; };
    Fuzz_Write(Fuzz_Folder() + "/" + name("in"), bytes);
    if (!readAndWrite(Fuzz_WidePath(name("in")), Fuzz_WidePath(name("once")))) {
        return;
    }
    // Refusing "in" was fine, but from here on the reader gets the writer's own output, so a
    // refusal is a failure.
    Fuzz_Check(readAndWrite(Fuzz_WidePath(name("once")), Fuzz_WidePath(name("twice"))) &&
                   readAndWrite(Fuzz_WidePath(name("twice")), Fuzz_WidePath(name("thrice"))),
               "a written file does not read");
    Fuzz_Check(Fuzz_Read(Fuzz_Folder() + "/" + name("twice")) ==
                   Fuzz_Read(Fuzz_Folder() + "/" + name("thrice")),
               "a third write differs");
}
