/*
 * Gives each fuzz process its own temporary home and sends every failed oracle to one abort.
 * prepareIsolatedProcess builds the folder and environment once, through a function-local static,
 * so targets may call it on every input; writeFile and check both end in fail, whose abort lets
 * libFuzzer keep the input.
 */
#include "FuzzSupport.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

}

const std::string &prepareIsolatedProcess()
{
    static const std::string folder = [] {
        const char *base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset; mkdtemp fills in the XXXXXX in place, so it needs the
        // writable buffer that pattern.data() gives.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/orv-fuzz-XXXXXX";
        const char *made = mkdtemp(pattern.data());
        if (!made)
            fail("cannot create a temporary folder");
        const std::string root = made;
        for (const char *sub : {"/config", "/data", "/cache", "/runtime"}) {
            const std::string path = root + sub;
            if (mkdir(path.c_str(), 0700) != 0)
                fail("cannot create a folder in the temporary folder");
        }
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
        // TMPDIR is overwritten only after it was read above, so later temporary files fall inside
        // root.
        setenv("TMPDIR", root.c_str(), 1);
        qInstallMessageHandler(dropMessage);
        return root;
    }();
    return folder;
}

void writeFile(const std::string &path, const uint8_t *data, size_t size)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    stream.close();
    // The state is checked after close, so a failed final flush also counts.
    check(bool(stream), "cannot write the input file");
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}
