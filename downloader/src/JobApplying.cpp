#include "Job.h"
#include "InterruptedJob.h"

#include "File.h"

#include <set>

// Applying: the written files made durable, renamed into place, the files the old build
// alone listed removed, and the new build recorded as installed.

namespace orv::dl {

bool Job::finishFiles()
{
    phase(_kind == Kind::Update ? "Verifying" : "Applying");
    // Every byte of every written file was hashed when it was written (or re-hashed on
    // resume); what is left is to check the sizes, set the modes and make it durable.
    std::vector<size_t> files;
    int64_t bytes = 0;
    for (size_t i = 0; i < _writePaths.size(); ++i) {
        if (!_writePaths[i].empty()) {
            files.push_back(i);
            bytes += int64_t(_target.files[i].size);
        }
    }
    _control.resetProgress(bytes);
    parallelFor(files.size(), [&](size_t n) {
        const FileEntry &file = _target.files[files[n]];
        File output;
        if (!output.open(_game, _writePaths[files[n]], File::Mode::ReadWrite) || uint64_t(output.size()) != file.size
            || !output.setExecutable(file.mode & 0111) || !output.sync()) {
            fail("Cannot complete " + file.path + ": " + File::lastError());
            return;
        }
        _control.done += int64_t(file.size);
    });
    return !failed() && !_control.cancelled();
}

bool Job::recordTouched(const std::set<std::string> &paths)
{
    std::string error;
    if (!paths.empty() && !InterruptedJob::record(_game, _stateFolder, paths, error)) {
        fail(error);
        return false;
    }
    return true;
}

bool Job::apply()
{
    if (_kind == Kind::Update) {
        phase("Applying");
        // Recorded before the first game file changes, so an interruption from here on is known.
        std::set<std::string> touched;
        for (size_t i = 0; i < _target.files.size(); ++i) {
            if (!_writePaths[i].empty())
                touched.insert(_target.files[i].path);
        }
        for (const FileEntry &file : _installed.files) {
            if (_hasInstalled && !_target.find(file.path))
                touched.insert(file.path);
        }
        if (!recordTouched(touched))
            return false;
    }
    std::string error;
    std::set<std::string> touchedFolders;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        if (_kind == Kind::Update && !_writePaths[i].empty()) {
            if (!_game.makeFolders(parentOf(file.path), error)) {
                fail(error);
                return false;
            }
            if (!_game.rename(_writePaths[i], file.path)) {
                fail("Cannot replace " + file.path + ": " + File::lastError());
                return false;
            }
            touchedFolders.insert(parentOf(file.path));
        } else if (_writePaths[i].empty()) {
            File existing;  // unchanged content; the mode may still have changed
            if (existing.open(_game, file.path, File::Mode::Read))
                existing.setExecutable(file.mode & 0111);
        }
    }
    for (const std::string &folder : touchedFolders)
        _game.sync(folder);

    // Files the old build listed and the new one does not go; anything else stays.
    if (_hasInstalled) {
        for (const FileEntry &file : _installed.files) {
            if (_target.find(file.path) || !_game.status(file.path).isRegular)
                continue;  // a link, also one on the way, is never followed to remove anything
            _game.removeFile(file.path);
            for (std::string folder = parentOf(file.path); !folder.empty(); folder = parentOf(folder)) {
                if (!_game.removeEmptyFolder(folder))
                    break;
            }
        }
    }

    const std::string temporary = _stateFolder + "/installed.manifest.tmp";
    File output;
    if (!output.open(_game, temporary, File::Mode::CreateReadWrite) || !output.truncate(0)
        || !output.writeAt(0, _targetBlob.data(), _targetBlob.size()) || !output.sync()) {
        fail(File::lastErrorWasDiskFull() ? "The disk is full; free some space and start again."
                                          : "Cannot record the installed build: " + File::lastError());
        return false;
    }
    output.close();
    if (!_game.rename(temporary, _stateFolder + "/installed.manifest") || !_game.sync(_stateFolder)) {
        fail("Cannot record the installed build: " + File::lastError());
        return false;
    }
    _journal.close();
    _game.removeFile(_stateFolder + "/journal");
    _game.removeTree(_stagingFolder);
    InterruptedJob::clear(_game, _stateFolder);
    return true;
}

} // namespace orv::dl
