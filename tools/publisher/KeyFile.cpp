/*
 * Writes a PEM-encoded key to disk, refusing to overwrite an existing key unless replace is set. A
 * new key goes straight to its path through writeNew; a replacement is written to path.new and
 * renamed over the old file, so a failed write of the new key leaves the old one in place.
 */
#include "KeyFile.h"

#include "File.h"
#include "FileSystem.h"

namespace orv::publish {

namespace {

bool writeNew(const std::string &path, const std::string &pem, std::string &error)
{
    dl::File file;
    if (!file.open(path, dl::File::Mode::CreateNewPrivate)) {
        error = "cannot create " + path + ": " + dl::File::lastError();
        return false;
    }
    // On a failed write or sync the partial file is closed and removed, so no half-written key
    // remains.
    if (!file.writeAt(0, pem.data(), pem.size()) || !file.sync()) {
        error = "cannot write " + path + ": " + dl::File::lastError();
        file.close();
        dl::FileSystem::removeFile(path);
        return false;
    }
    return true;
}

} // namespace

bool KeyFile::write(const std::string &path, const std::string &pem, bool replace, std::string &error)
{
    if (pem.empty()) {
        error = "cannot encode the key";
        return false;
    }
    const dl::FileSystem::Status existing = dl::FileSystem::status(path);
    if (existing.exists && !replace) {
        error = path + " already exists; a new key makes every launcher that trusts the old one refuse"
                       " new builds. Add --replace-key to replace it anyway.";
        return false;
    }
    if (!existing.exists)
        return writeNew(path, pem, error);
    // A folder is refused even with replace set.
    if (existing.isDirectory) {
        error = path + " is a folder";
        return false;
    }
    // Written beside it and renamed over it: a link in its place is replaced, not followed.
    const std::string temporary = path + ".new";
    // A leftover path.new is removed first so writeNew creates it afresh.
    dl::FileSystem::removeFile(temporary);
    if (!writeNew(temporary, pem, error))
        return false;
    if (!dl::FileSystem::renameReplacing(temporary, path)) {
        error = "cannot replace " + path + ": " + dl::File::lastError();
        dl::FileSystem::removeFile(temporary);
        return false;
    }
    return true;
}

} // namespace orv::publish
