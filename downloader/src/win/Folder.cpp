#include "../Folder.h"
#include "WinPath.h"

#include <vector>

// The game folder on Windows, by path: every relative path is checked part by part, and a
// reparse point (junction, folder link) on the way makes the call fail instead of being
// entered. Windows offers no portable descriptor-relative calls to user programs, so the
// check and the use are two steps here; the Linux back end works through descriptors.
namespace orv::dl {

namespace {

const std::string &rootOf(intptr_t handle)
{
    return win::pathOfFolderHandle(handle);
}

// The parts of a relative path, split at either separator, empty parts left out.
std::vector<std::string> partsOf(const std::string &relative)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative + '/') {
        if (c != '/' && c != '\\') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

std::string parentOf(const std::string &relative)
{
    const size_t slash = relative.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

std::string join(const std::string &root, const std::string &relative)
{
    return relative.empty() ? root : root + "/" + relative;
}

// True when no part of relative below root is a reparse point (missing parts are fine).
bool isFreeOfLinks(const std::string &root, const std::string &relative)
{
    std::string path = root;
    for (const std::string &part : partsOf(relative)) {
        path += "/" + part;
        const FileSystem::Status current = FileSystem::status(path);
        if (current.isSymlink)
            return false;
        if (!current.exists)
            return true;  // nothing below a missing part can be a link
    }
    return true;
}

void removeTreeAt(const std::string &path)
{
    const std::wstring folder = win::widePath(path);
    const FileSystem::Status top = FileSystem::status(path);
    if (top.isSymlink) {
        // A link given as the tree: the link goes, what it leads to stays.
        if (!RemoveDirectoryW(folder.c_str()))
            win::deleteFile(folder);
        return;
    }
    WIN32_FIND_DATAW entry {};
    HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = folder + L"\\" + name;
            const DWORD attributes = entry.dwFileAttributes;
            // A junction or folder link is removed itself; what it leads to is never entered.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
                removeTreeAt(win::utf8Path(child.data(), child.size()));
            else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(child.c_str());
            else
                win::deleteFile(child);
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

const std::string &win::pathOfFolderHandle(intptr_t handle)
{
    return *reinterpret_cast<const std::string *>(handle);
}

Folder::~Folder()
{
    close();
}

Folder::Folder(Folder &&other) noexcept : _handle(other._handle)
{
    other._handle = -1;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        close();
        _handle = other._handle;
        other._handle = -1;
    }
    return *this;
}

bool Folder::open(const std::string &path)
{
    close();
    if (!FileSystem::makePath(path))
        return false;
    _handle = reinterpret_cast<intptr_t>(new std::string(FileSystem::absolutePath(path)));
    return true;
}

void Folder::close()
{
    closeHandle(_handle);
    _handle = -1;
}

void Folder::closeHandle(intptr_t handle)
{
    if (handle != -1)
        delete reinterpret_cast<std::string *>(handle);
}

// The folder that holds relative's last part, by path, once no part on the way is a link;
// missing folders on the way are made when create is set.
intptr_t Folder::openParent(const std::string &relative, std::string &name, bool create) const
{
    const std::vector<std::string> parts = partsOf(relative);
    if (parts.empty())
        return -1;
    for (const std::string &part : parts) {
        if (part == "." || part == ".." || part.find(':') != std::string::npos)
            return -1;  // nothing outside the folder, no alternate data streams
    }
    const std::string parent = parentOf(relative);
    std::string error;
    if (create ? !makeFolders(parent, error) : !isFreeOfLinks(rootOf(_handle), parent))
        return -1;
    name = parts.back();
    return reinterpret_cast<intptr_t>(new std::string(join(rootOf(_handle), parent)));
}

FileSystem::Status Folder::status(const std::string &relative) const
{
    if (!isFreeOfLinks(rootOf(_handle), parentOf(relative))) {
        FileSystem::Status status;
        status.isSymlink = true;
        status.linkOnTheWay = true;
        return status;
    }
    return FileSystem::status(join(rootOf(_handle), relative));
}

bool Folder::makeFolders(const std::string &relative, std::string &error) const
{
    std::string path = rootOf(_handle);
    for (const std::string &part : partsOf(relative)) {
        path += "/" + part;
        FileSystem::Status current = FileSystem::status(path);
        if (!current.exists && !CreateDirectoryW(win::widePath(path).c_str(), nullptr)
            && GetLastError() != ERROR_ALREADY_EXISTS) {
            error = "cannot create the folder " + path;
            return false;
        }
        if (!current.exists)
            current = FileSystem::status(path);
        if (current.isSymlink) {
            error = "refusing to write through the link or junction " + path;
            return false;
        }
        if (!current.isDirectory) {
            error = "a file is in the way of the folder " + path;
            return false;
        }
    }
    return true;
}

bool Folder::rename(const std::string &from, const std::string &to) const
{
    const std::string &root = rootOf(_handle);
    return isFreeOfLinks(root, parentOf(from)) && isFreeOfLinks(root, parentOf(to))
        && FileSystem::renameReplacing(join(root, from), join(root, to));
}

bool Folder::removeFile(const std::string &relative) const
{
    const std::string &root = rootOf(_handle);
    return isFreeOfLinks(root, parentOf(relative)) && FileSystem::removeFile(join(root, relative));
}

bool Folder::removeEmptyFolder(const std::string &relative) const
{
    const std::string &root = rootOf(_handle);
    return isFreeOfLinks(root, parentOf(relative)) && RemoveDirectoryW(win::widePath(join(root, relative)).c_str()) != 0;
}

void Folder::removeTree(const std::string &relative) const
{
    const std::string &root = rootOf(_handle);
    if (isFreeOfLinks(root, parentOf(relative)))
        removeTreeAt(join(root, relative));
}

bool Folder::sync(const std::string &relative) const
{
    const std::string &root = rootOf(_handle);
    if (!isFreeOfLinks(root, relative))
        return false;
    HANDLE folder = win::openNoFollow(join(root, relative), GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, true);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    // Folder entries are committed by the file system's journal, and renames are made with
    // write-through; where a folder handle cannot be flushed there is nothing left to wait for.
    const bool flushed = FlushFileBuffers(folder) || GetLastError() == ERROR_ACCESS_DENIED
        || GetLastError() == ERROR_INVALID_FUNCTION || GetLastError() == ERROR_INVALID_PARAMETER;
    CloseHandle(folder);
    return flushed;
}

int64_t Folder::freeSpace() const
{
    ULARGE_INTEGER available {};
    if (!GetDiskFreeSpaceExW(win::widePath(rootOf(_handle)).c_str(), &available, nullptr, nullptr))
        return -1;
    return int64_t(available.QuadPart);
}

} // namespace orv::dl
