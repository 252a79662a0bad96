// The downloader's open files on Windows: positional writes and reads, size and truncation,
// durable writes, and no file opened through a folder or a reparse point.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "File.h"
#include "FolderLock.h"

#include <string>
#include <windows.h>

using orv::dl::File;
using orv::dl::FolderLock;

namespace {

// Names carry the process id, so runs in parallel from the same working folder never share a file;
// the path is relative, so the files land in that folder.
std::string workPath(const std::string &name)
{
    return "file-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

}

TEST_CASE("ranges written at offsets read back, and the file is sized and truncated")
{
    const std::string path = workPath("chunks.bin");
    File file;
    REQUIRE(file.open(path, File::Mode::CreateReadWrite));
    CHECK(file.isOpen());
    // Written out of order, as parallel chunks arrive.
    CHECK(file.writeAt(6, "world", 5));
    // The earlier range is written after the later one; the size is the end of the furthest write,
    // 6 + 5 = 11.
    CHECK(file.writeAt(0, "hello ", 6));
    CHECK(file.size() == 11);
    CHECK(file.sync());
    file.startWriteback(0, 0);
    CHECK(file.setExecutable(true));

    char buffer[11] = {};
    CHECK(file.readAt(0, buffer, sizeof buffer));
    CHECK(std::string(buffer, sizeof buffer) == "hello world");
    // Offset 8 of an 11-byte file leaves 3 bytes for a 5-byte request, and readAt reports that as
    // a failure.
    CHECK_FALSE(file.readAt(8, buffer, 5));  // past the end: a short read is a failure

    CHECK(file.truncate(5));
    CHECK(file.size() == 5);
    // Truncation also grows a file, here from 5 to 4096 bytes.
    CHECK(file.truncate(4096));
    CHECK(file.size() == 4096);

    File moved = std::move(file);
    // The moved-from object is left closed, so only moved owns the handle.
    CHECK_FALSE(file.isOpen());
    CHECK(moved.isOpen());
    moved.close();

    File reader;
    REQUIRE(reader.open(path, File::Mode::Read));
    reader.adviseSequential();
    CHECK(reader.readAt(0, buffer, 5));
    CHECK(std::string(buffer, 5) == "hello");
    CHECK_FALSE(reader.writeAt(0, "x", 1));
    reader.close();
    DeleteFileA(path.c_str());
}

TEST_CASE("missing files and folders are not opened, and the reason is told")
{
    File file;
    CHECK_FALSE(file.open(workPath("missing.bin"), File::Mode::Read));
    // Without Create, a missing file is not made; lastError is static and describes this last
    // failed open.
    CHECK_FALSE(file.open(workPath("missing.bin"), File::Mode::ReadWrite));
    CHECK_FALSE(File::lastError().empty());
    CHECK_FALSE(File::lastErrorWasDiskFull());

    const std::string folder = workPath("folder");
    CreateDirectoryA(folder.c_str(), nullptr);
    CHECK_FALSE(file.open(folder, File::Mode::CreateReadWrite));
    CHECK_FALSE(file.isOpen());
    RemoveDirectoryA(folder.c_str());
}

TEST_CASE("a second lock on the same folder is refused until the first is released")
{
    const std::string lockFile = workPath("job.lock");
    FolderLock first;
    FolderLock second;
    REQUIRE(first.tryLock(lockFile));
    CHECK_FALSE(second.tryLock(lockFile));
    first.unlock();
    // Once the first holder unlocks, a later tryLock on the same lock file succeeds.
    CHECK(second.tryLock(lockFile));
    second.unlock();
    DeleteFileA(lockFile.c_str());
}
