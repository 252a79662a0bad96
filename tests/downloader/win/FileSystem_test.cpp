// The downloader's folder operations on Windows: replacing renames, removal, and refusal of
// reparse points (junctions, folder links) on the way into the game folder.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "File.h"
#include "FileSystem.h"
#include "Folder.h"
#include "FolderLock.h"

#include "Junction.h"

#include <string>
#include <windows.h>

using orv::dl::File;
using orv::dl::FileSystem;
using orv::dl::Folder;
using orv::dl::FolderLock;

namespace {

// Removes a test folder with everything in it (a link inside goes as a link).
void removeTree(const std::string &path)
{
    Folder folder;
    if (folder.open(path))
        folder.removeTree("");
}

std::string workFolder(const std::string &name)
{
    const std::string folder = FileSystem::absolutePath("fs-" + std::to_string(GetCurrentProcessId()) + "-" + name);
    removeTree(folder);
    REQUIRE(FileSystem::makePath(folder));
    return folder;
}

void writeFile(const std::string &path, const std::string &content)
{
    File file;
    REQUIRE(file.open(path, File::Mode::CreateReadWrite));
    REQUIRE(file.truncate(0));
    REQUIRE(file.writeAt(0, content.data(), content.size()));
    REQUIRE(file.sync());
}

std::string readFile(const std::string &path)
{
    File file;
    if (!file.open(path, File::Mode::Read))
        return "<missing>";
    std::string content(size_t(file.size()), '\0');
    file.readAt(0, content.data(), content.size());
    return content;
}

// A folder link in a fresh game folder: a junction where the system makes one, otherwise
// (Wine has no junctions) the link that the build put in the test's working folder.
struct LinkedGameFolder {
    std::string root;
    std::string link;    // root/<name> leading to target
    std::string target;  // holds keep.txt
};

LinkedGameFolder linkedGameFolder()
{
    LinkedGameFolder game;
    game.root = workFolder("junction");
    game.target = game.root + "/target";
    game.link = game.root + "/link";
    REQUIRE(FileSystem::makePath(game.target));
    writeFile(game.target + "/keep.txt", "keep");
    if (orvtest::makeJunction(game.link, game.target))
        return game;
    game.root = FileSystem::absolutePath("fixture");
    game.target = game.root + "/target";
    game.link = game.root + "/link";
    INFO("no junction could be made and the build's folder link fixture is missing");
    REQUIRE(FileSystem::status(game.link).isSymlink);
    return game;
}

}

TEST_CASE("a replacing rename puts the new content in place of the old")
{
    const std::string folder = workFolder("rename");
    writeFile(folder + "/game.pak", "old content");
    writeFile(folder + "/game.pak.part", "new");
    REQUIRE(FileSystem::renameReplacing(folder + "/game.pak.part", folder + "/game.pak"));
    CHECK(readFile(folder + "/game.pak") == "new");
    CHECK_FALSE(FileSystem::status(folder + "/game.pak.part").exists);
    Folder opened;
    REQUIRE(opened.open(folder));
    CHECK(opened.sync(""));
    CHECK_FALSE(FileSystem::renameReplacing(folder + "/missing", folder + "/game.pak"));
    CHECK(readFile(folder + "/game.pak") == "new");
    opened.close();
    removeTree(folder);
}

TEST_CASE("status, folders, removal and free space")
{
    const std::string folder = workFolder("status");
    Folder game;
    REQUIRE(game.open(folder));
    std::string error;
    REQUIRE(game.makeFolders("bin/data/maps", error));
    writeFile(folder + "/bin/data/maps/a.map", "12345");
    const FileSystem::Status file = FileSystem::status(folder + "/bin/data/maps/a.map");
    CHECK(file.exists);
    CHECK(file.isRegular);
    CHECK_FALSE(file.isDirectory);
    CHECK_FALSE(file.isSymlink);
    CHECK(file.size == 5);
    CHECK(FileSystem::status(folder + "/bin").isDirectory);
    CHECK_FALSE(FileSystem::status(folder + "/none").exists);
    CHECK_FALSE(game.status("bin/data/maps/not-yet/deeper").linkOnTheWay);

    // A file in the way of a folder is reported, not replaced.
    CHECK_FALSE(game.makeFolders("bin/data/maps/a.map/deeper", error));
    CHECK(error.find("in the way") != std::string::npos);

    // Read-only files go too, as they do where unlinking ignores the mode.
    SetFileAttributesA((folder + "/bin/data/maps/a.map").c_str(), FILE_ATTRIBUTE_READONLY);
    CHECK(FileSystem::removeFile(folder + "/bin/data/maps/a.map"));
    CHECK(FileSystem::removeFile(folder + "/bin/data/maps/a.map"));  // already gone
    CHECK(game.removeEmptyFolder("bin/data/maps"));
    CHECK(game.freeSpace() > 0);
    CHECK(FileSystem::absolutePath(folder) == folder);
    CHECK(FileSystem::executableFolder().find('\\') == std::string::npos);
    game.close();
    removeTree(folder);
    CHECK_FALSE(FileSystem::status(folder).exists);
}

TEST_CASE("files and the job lock are opened below the game folder, never through a link")
{
    const LinkedGameFolder game = linkedGameFolder();
    Folder folder;
    REQUIRE(folder.open(game.root));
    std::string error;
    REQUIRE(folder.makeFolders("bin", error));

    File created;
    REQUIRE(created.open(folder, "bin/game.pak", File::Mode::CreateReadWrite));
    REQUIRE(created.writeAt(0, "pak", 3));
    created.close();
    CHECK(readFile(game.root + "/bin/game.pak") == "pak");
    File again;
    CHECK(again.open(folder, "bin/game.pak", File::Mode::Read));
    again.close();
    // A new private file must be new.
    File key;
    CHECK_FALSE(key.open(folder, "bin/game.pak", File::Mode::CreateNewPrivate));
    CHECK(key.open(folder, "bin/key", File::Mode::CreateNewPrivate));
    key.close();
    CHECK_FALSE(again.open(folder, "bin/../bin/game.pak", File::Mode::Read));
    CHECK_FALSE(again.open(folder, "bin", File::Mode::Read));

    File throughLink;
    CHECK_FALSE(throughLink.open(folder, "link/keep.txt", File::Mode::ReadWrite));
    CHECK_FALSE(throughLink.open(folder, "link/new.txt", File::Mode::CreateReadWrite));
    CHECK_FALSE(FileSystem::status(game.target + "/new.txt").exists);

    FolderLock first;
    FolderLock second;
    REQUIRE(first.tryLock(folder, ".orv-lock"));
    CHECK_FALSE(second.tryLock(folder, ".orv-lock"));
    first.unlock();
    CHECK(second.tryLock(folder, ".orv-lock"));
    second.unlock();
    CHECK_FALSE(first.tryLock(folder, "link/.orv-lock"));
    CHECK_FALSE(FileSystem::status(game.target + "/.orv-lock").exists);

    folder.removeTree("bin");
    folder.removeFile(".orv-lock");
    CHECK(readFile(game.target + "/keep.txt") == "keep");
}

TEST_CASE("a junction or folder link in the game folder is refused and never entered")
{
    const LinkedGameFolder game = linkedGameFolder();
    CHECK(FileSystem::status(game.link).isSymlink);
    CHECK_FALSE(FileSystem::status(game.link).isDirectory);
    Folder folder;
    REQUIRE(folder.open(game.root));
    CHECK(folder.status("link/maps").linkOnTheWay);
    std::string error;
    CHECK_FALSE(folder.makeFolders("link/maps", error));
    CHECK(error.find("link") != std::string::npos);
    CHECK_FALSE(FileSystem::status(game.target + "/maps").exists);

    // Removing the game folder removes the link at most, never what it leads to.
    folder.removeTree("link");
    CHECK(readFile(game.target + "/keep.txt") == "keep");
}
