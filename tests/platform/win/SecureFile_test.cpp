// Private files written and read without following what a reparse point at the path leads to.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "platform/PrivateFolders.h"
#include "platform/SecureFile.h"

#include <string>
#include <windows.h>

namespace {

// The tests write, replace and read files through the no-follow calls, under names made unique by
// process id, and delete what they create. A folder or a missing path must make both calls fail.
// The last case checks that the private runtime folder lies under userDataFolder, is a real
// directory and not a reparse point, and comes out the same on a second call.
std::string workFile(const std::string &name)
{
    return "secure-file-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

}

TEST_CASE("a private file is written, replaced by shorter content and read back")
{
    const std::string path = workFile("token");
    REQUIRE(platform::writePrivateFileNoFollow(path, "orv://login?token=first-and-longer"));
    REQUIRE(platform::writePrivateFileNoFollow(path, "orv://second"));
    CHECK(platform::readFileNoFollow(path) == std::string("orv://second"));
    DeleteFileA(path.c_str());
}

TEST_CASE("folders and missing files are neither written nor read")
{
    const std::string folder = workFile("folder");
    CreateDirectoryA(folder.c_str(), nullptr);
    CHECK_FALSE(platform::writePrivateFileNoFollow(folder, "x"));
    CHECK_FALSE(platform::readFileNoFollow(folder));
    CHECK_FALSE(platform::readFileNoFollow(workFile("missing")));
    RemoveDirectoryA(folder.c_str());
}

TEST_CASE("the private runtime folder is a real folder under the user's local application data")
{
    const std::string folder = platform::privateRuntimeFolder();
    REQUIRE_FALSE(folder.empty());
    CHECK(folder.rfind(platform::userDataFolder(), 0) == 0);
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    CHECK(attributes != INVALID_FILE_ATTRIBUTES);
    CHECK((attributes & FILE_ATTRIBUTE_DIRECTORY));
    CHECK_FALSE((attributes & FILE_ATTRIBUTE_REPARSE_POINT));
    CHECK(platform::privateRuntimeFolder() == folder);
    CHECK(platform::currentExecutablePath().find("SecureFile_test") != std::string::npos);
}
