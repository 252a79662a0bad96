// The uninstall's removal of a game folder through an open folder: everything inside goes,
// hidden entries are listed on request, and a junction or folder link inside is removed at most
// as itself, never entered, so what it leads to stays.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "Junction.h"
#include "Wine.h"

#include "platform/FolderHandle.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string absolute(const std::string &relative)
{
    char full[MAX_PATH * 2];
    const DWORD length = GetFullPathNameA(relative.c_str(), sizeof(full), full, nullptr);
    std::string path(full, length);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary) << content;
    REQUIRE(exists(path));
}

// Removes what an earlier run may have left at path (process numbers repeat under Wine).
void removeLeftover(const std::string &path)
{
    std::string ignored;
    if (const std::unique_ptr<platform::FolderHandle> folder = platform::FolderHandle::open(path, ignored))
        folder->removeAll();
}

// A game folder with nested folders, hidden entries and a read-only file, in a fresh place.
std::string gameFolder(const std::string &name)
{
    const std::string root = absolute("game-" + std::to_string(GetCurrentProcessId()) + "-" + name);
    removeLeftover(root);
    removeLeftover(root + "-elsewhere");
    for (const std::string &folder : {root, root + "/bin", root + "/bin/maps", root + "/.cache"})
        CreateDirectoryA(folder.c_str(), nullptr);
    writeFile(root + "/launcher.cfg", "settings");
    writeFile(root + "/bin/game.exe", std::string(10000, 'x'));
    writeFile(root + "/bin/maps/first.map", "map");
    writeFile(root + "/.cache/shader", "cache");
    writeFile(root + "/.version", "1");
    writeFile(root + "/bin/readonly.dat", "locked");
    SetFileAttributesA((root + "/bin/readonly.dat").c_str(), FILE_ATTRIBUTE_READONLY);
    return root;
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A game folder holding a folder link "link" to a folder outside it that holds keep.txt: a
// junction where the system makes one, otherwise the link the build made (Wine has none).
struct LinkedFolder {
    std::string root;
    std::string target;
};

LinkedFolder linkedFolder()
{
    LinkedFolder linked;
    const std::string base = absolute("linked-" + std::to_string(GetCurrentProcessId()));
    linked.root = base + "/tree";
    linked.target = base + "/target";
    CreateDirectoryA(base.c_str(), nullptr);
    CreateDirectoryA(linked.root.c_str(), nullptr);
    CreateDirectoryA(linked.target.c_str(), nullptr);
    writeFile(linked.target + "/keep.txt", "keep");
    if (!orvtest::makeJunction(linked.root + "/link", linked.target)) {
        removeLeftover(base);
        linked.root = absolute("fixture/tree");
        linked.target = absolute("fixture/target");
        INFO("no junction could be made and the build's folder link fixture is missing");
        REQUIRE(exists(linked.root + "/link"));
    }
    writeFile(linked.root + "/data.pak", "data");
    return linked;
}

}

TEST_CASE("a game folder is listed, measured and removed whole, read-only files included")
{
    const std::string root = gameFolder("whole");
    std::string error;
    const std::unique_ptr<platform::FolderHandle> folder = platform::FolderHandle::open(root, error);
    REQUIRE_MESSAGE(folder, error);

    CHECK(sorted(folder->listFiles(false))
          == std::vector<std::string>{"bin/game.exe", "bin/maps/first.map", "bin/readonly.dat", "launcher.cfg"});
    CHECK(sorted(folder->listFiles(true))
          == std::vector<std::string>{".cache/shader", ".version", "bin/game.exe", "bin/maps/first.map",
                                      "bin/readonly.dat", "launcher.cfg"});
    CHECK(folder->sizeOnDisk() >= 10000);
    CHECK(folder->isRegularFile("bin/maps/first.map"));
    CHECK_FALSE(folder->isRegularFile("bin/maps"));
    CHECK_FALSE(folder->isRegularFile("bin/missing"));
    CHECK_FALSE(folder->isRegularFile("bin/../launcher.cfg"));

    CHECK(folder->removeFile("bin/maps/first.map"));
    CHECK_FALSE(exists(root + "/bin/maps/first.map"));
    CHECK_FALSE(folder->removeFile("bin/maps"));
    CHECK_FALSE(folder->removeFile("bin/maps/first.map"));

    CHECK(folder->removeAll());
    CHECK_FALSE(exists(root));
}

TEST_CASE("paths that are not absolute folders are refused with a reason")
{
    std::string error;
    CHECK_FALSE(platform::FolderHandle::open("relative/folder", error));
    CHECK(error == "not an absolute path");
    const std::string root = gameFolder("refusals");
    error.clear();
    CHECK_FALSE(platform::FolderHandle::open(root + "/launcher.cfg", error));
    CHECK(error == "not a folder");
    error.clear();
    CHECK_FALSE(platform::FolderHandle::open(root + "/missing", error));
    CHECK_FALSE(error.empty());
    // Separators of either kind and a trailing one name the same folder.
    std::string windowsForm = root + "\\";
    std::replace(windowsForm.begin(), windowsForm.end(), '/', '\\');
    const std::unique_ptr<platform::FolderHandle> folder = platform::FolderHandle::open(windowsForm, error);
    REQUIRE(folder);
    CHECK(folder->removeAll());
    CHECK_FALSE(exists(root));
}

TEST_CASE("a folder link inside is never entered: what it leads to stays")
{
    const LinkedFolder linked = linkedFolder();
    std::string error;
    CHECK_FALSE(platform::FolderHandle::open(linked.root + "/link", error));
    CHECK(error == "a symbolic link");

    const std::unique_ptr<platform::FolderHandle> folder = platform::FolderHandle::open(linked.root, error);
    REQUIRE_MESSAGE(folder, error);
    CHECK(sorted(folder->listFiles(false)) == std::vector<std::string>{"data.pak", "link"});
    CHECK_FALSE(folder->isRegularFile("link/keep.txt"));
    CHECK_FALSE(folder->removeFile("link/keep.txt"));
    CHECK(exists(linked.target + "/keep.txt"));

    // The link goes as a link where the system can delete one without following it (Windows);
    // under Wine it stays, and the removal says something stayed.
    const bool complete = folder->removeAll();
    CHECK(exists(linked.target + "/keep.txt"));
    CHECK_FALSE(exists(linked.root + "/data.pak"));
    CHECK(complete == !exists(linked.root));
}

TEST_CASE("the folder itself is removed only while its path still names it")
{
    const std::string root = gameFolder("moved");
    std::string error;
    const std::unique_ptr<platform::FolderHandle> folder = platform::FolderHandle::open(root, error);
    REQUIRE(folder);
    REQUIRE(MoveFileA(root.c_str(), (root + "-elsewhere").c_str()));
    CreateDirectoryA(root.c_str(), nullptr);
    writeFile(root + "/newcomer.txt", "not ours");

    // What was opened is emptied wherever it went (Wine deletes by the name a file was opened
    // under, so there the moved folder keeps its files); the folder now at the path is left alone.
    CHECK_FALSE(folder->removeAll());
    if (!orvtest::underWine())
        CHECK_FALSE(exists(root + "-elsewhere/launcher.cfg"));
    CHECK(exists(root + "/newcomer.txt"));
    DeleteFileA((root + "/newcomer.txt").c_str());
    RemoveDirectoryA(root.c_str());
    removeLeftover(root + "-elsewhere");
}
