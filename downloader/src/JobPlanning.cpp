/*
 * Works out, before anything is written, which target files must be rebuilt and which chunks each
 * still lacks, and checks that the disk has room. For an update, chooseFilesToRebuild gives each
 * changed or distrusted file a staging path, and planUpdate reopens the journal and counts chunks
 * from an earlier run only after rehashing them. planUpdate then fills _destinations, checks
 * space, sizes the staged files and collects _locations of chunks already on disk. For a repair,
 * planRepair hashes every present file, turns good chunks into locations and bad ones into
 * destinations, records the touched files and sizes each file in place.
 */
#include "Job.h"
#include "InterruptedJob.h"

#include "File.h"
#include "JobWorkerScratch.h"

#include <algorithm>

// Planning: what each file needs, what is already on disk, and whether it fits.

namespace orv::dl {

namespace {

// Added on top of every space check, so a write that would leave the disk all but full is refused.
constexpr uint64_t freeSpaceMargin = 16u * 1024 * 1024;
// A repair batch closes at the first chunk that reaches or passes this, so a batch may run over it
// by up to one chunk.
constexpr uint64_t scanBatchBytes = 8u * 1024 * 1024;

std::string mebibytes(uint64_t bytes)
{
    // Rounds up, so 1 byte shows as 1 MiB and 1048577 bytes as 2 MiB.
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

// The two manifests number their chunks separately, so chunks are compared by hash, in order,
// never by index.
bool sameChunks(const Manifest &a, const FileEntry &x, const Manifest &b, const FileEntry &y)
{
    if (x.size != y.size || x.chunks.size() != y.chunks.size())
        return false;
    for (size_t i = 0; i < x.chunks.size(); ++i) {
        if (a.chunks[x.chunks[i]].hash != b.chunks[y.chunks[i]].hash)
            return false;
    }
    return true;
}

} // namespace

// The status is returned even after a failure; callers must test failed() before using it.
FileSystem::Status Job::checkedStatus(const FileEntry &file)
{
    const FileSystem::Status status = _game.status(file.path);
    if (status.linkOnTheWay)
        fail("The game folder holds a symbolic link on the way to " + file.path + "; it was left alone.");
    else if (status.isDirectory)
        fail("A folder is in the way of the game file " + file.path + ".");
    return status;
}

bool Job::chooseFilesToRebuild(std::vector<size_t> &rebuild)
{
    // When a record of an interrupted job exists, _distrusted receives the paths it may have
    // touched; an empty set then means every file is distrusted.
    _interrupted = InterruptedJob::read(_game, _stateFolder, _distrusted);
    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        const FileSystem::Status status = checkedStatus(file);
        if (failed())
            return false;
        const FileEntry *old = _hasInstalled ? _installed.find(file.path) : nullptr;
        // After an interrupted job, the files it may have touched are rebuilt, not trusted.
        const bool trusted = !_interrupted || (!_distrusted.empty() && !_distrusted.count(file.path));
        // A file is left as it is only if the old build lists it, it is trusted, it is a regular
        // file of the right size and its chunk hashes match in order; anything else is staged.
        if (old && trusted && status.isRegular && status.size == file.size && sameChunks(_installed, *old, _target, file))
            continue;
        // The staging name comes from the path's hash, so a later run of the same update finds the
        // same staged file again.
        const Digest name = sha256(file.path.data(), file.path.size());
        _writePaths[i] = _stagingFolder + "/" + toHex(name.data(), 16) + ".new";
        rebuild.push_back(i);
    }
    return true;
}

bool Job::planUpdate()
{
    std::vector<size_t> rebuild;
    if (!chooseFilesToRebuild(rebuild))
        return false;

    std::string error;
    // From here on, writeChunk records every chunk it writes.
    _useJournal = true;
    File journal;
    // The journal is tied to the hash of the target's manifest blob.
    journal.open(_game, _stateFolder + "/journal", File::Mode::CreateReadWrite);
    if (!_journal.open(std::move(journal), _stateFolder + "/journal", sha256(_targetBlob.data(), _targetBlob.size()),
                       error)) {
        fail(error);
        return false;
    }
    // When the journal starts over, any staged files left by an earlier run are removed, so none
    // of their bytes count.
    if (_journal.wasReset())
        _game.removeTree(_stagingFolder);
    if (!_game.makeFolders(_stagingFolder, error)) {
        fail(error);
        return false;
    }

    // Chunks an earlier run recorded count only after their bytes hash correctly again.
    std::vector<std::vector<uint8_t>> done(_target.files.size());
    for (const size_t i : rebuild)
        done[i].assign(_target.files[i].chunks.size(), 0);
    std::vector<Journal::Entry> recorded;
    // Entries that point past the rebuilt files or chunks, or to a staged file that is no longer a
    // regular file, are dropped.
    for (const Journal::Entry &entry : _journal.recorded()) {
        if (entry.first < done.size() && entry.second < done[entry.first].size()
            && _game.status(_writePaths[entry.first]).isRegular)
            recorded.push_back(entry);
    }
    parallelFor(recorded.size(), [&](size_t n) {
        const auto [fileIndex, chunkIndex] = recorded[n];
        const FileEntry &file = _target.files[fileIndex];
        if (verifyChunkAt(_writePaths[fileIndex], file.offsets[chunkIndex],
                          _target.chunks[file.chunks[chunkIndex]], JobWorkerScratch::local().raw))
            done[fileIndex][chunkIndex] = 1;
    });
    if (_control.cancelled())
        return false;

    uint64_t bytesToWrite = 0;
    std::set<uint32_t> resumedChunks;
    for (const size_t i : rebuild) {
        const FileEntry &file = _target.files[i];
        for (size_t k = 0; k < file.chunks.size(); ++k) {
            if (done[i][k]) {
                resumedChunks.insert(file.chunks[k]);
                continue;
            }
            _destinations[file.chunks[k]].push_back({uint32_t(i), uint32_t(k)});
            bytesToWrite += _target.chunks[file.chunks[k]].rawSize;
        }
    }
    // The download's figures cover the whole update, also when it resumes an earlier run.
    for (const uint32_t chunk : resumedChunks) {
        // A resumed chunk adds its stored size to _resumedBytes only if no other place still needs
        // it. If file A holds it and file B still needs it, it is downloaded anyway and counted
        // there.
        if (_destinations[chunk].empty())
            _resumedBytes += _target.chunks[chunk].storedSize;
    }
    if (!checkFreeSpace(bytesToWrite))
        return false;
    for (const size_t i : rebuild) {
        File staged;
        // An existing staged file of the right size is kept, so resumed chunks survive; otherwise
        // it is sized to the final length, so every offset written later lies inside it.
        if (!staged.open(_game, _writePaths[i], File::Mode::CreateReadWrite)
            || (uint64_t(staged.size()) != _target.files[i].size && !staged.truncate(_target.files[i].size))) {
            fail("Cannot create " + _writePaths[i] + ": " + File::lastError());
            return false;
        }
    }
    // The installed files are collected first, so they take the four slots per hash before the
    // target's own files.
    if (_hasInstalled)
        collectLocations(_installed);
    collectLocations(_target);
    return true;
}

bool Job::planRepair()
{
    phase("Verifying");
    std::vector<size_t> present;
    uint64_t scanBytes = 0;
    uint64_t growth = 0;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        _writePaths[i] = file.path;
        const FileSystem::Status status = checkedStatus(file);
        if (failed())
            return false;
        if (status.isSymlink)
            _game.removeFile(_writePaths[i]);  // replaced by the real file, never followed
        if (status.isRegular) {
            present.push_back(i);
            scanBytes += std::min(status.size, file.size);
        }
        // Only bytes past a file's current end need new space. A missing file counts in full; a 6
        // MiB file that must be 10 MiB adds 4 MiB; a file larger than its target adds nothing.
        growth += file.size > status.size || !status.isRegular ? file.size - (status.isRegular ? status.size : 0)
                                                               : 0;
    }

    // Hash every present file at its chunk boundaries, in batches on both workers.
    struct Batch {
        size_t file;
        size_t first;
        size_t end;
    };
    std::vector<Batch> batches;
    for (const size_t i : present) {
        const FileEntry &file = _target.files[i];
        for (size_t k = 0; k < file.chunks.size();) {
            size_t end = k;
            uint64_t bytes = 0;
            while (end < file.chunks.size() && bytes < scanBatchBytes)
                bytes += _target.chunks[file.chunks[end++]].rawSize;
            batches.push_back({i, k, end});
            k = end;
        }
    }
    std::vector<std::vector<uint8_t>> good(_target.files.size());
    for (size_t i = 0; i < _target.files.size(); ++i)
        good[i].assign(_target.files[i].chunks.size(), 0);
    _control.resetProgress(int64_t(scanBytes));
    parallelFor(batches.size(), [&](size_t n) {
        const Batch &batch = batches[n];
        const FileEntry &file = _target.files[batch.file];
        File input;
        // When the file cannot be opened, every chunk of the batch stays bad and is rewritten.
        if (!input.open(_game, _writePaths[batch.file], File::Mode::Read))
            return;
        input.adviseSequential();
        std::vector<uint8_t> &buffer = JobWorkerScratch::local().raw;
        for (size_t k = batch.first; k < batch.end; ++k) {
            if (!_control.waitWhilePaused())
                return;
            const ChunkInfo &chunk = _target.chunks[file.chunks[k]];
            if (!input.readAt(file.offsets[k], buffer.data(), chunk.rawSize))
                return;  // the file ends early: the rest stays bad
            good[batch.file][k] = sha256(buffer.data(), chunk.rawSize) == chunk.hash;
            _control.done += chunk.rawSize;
        }
    });
    if (_control.cancelled())
        return false;

    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        for (size_t k = 0; k < file.chunks.size(); ++k) {
            const ChunkInfo &chunk = _target.chunks[file.chunks[k]];
            if (good[i][k]) {
                // A good chunk becomes a source from which another file's bad chunk with the same
                // hash can be copied.
                auto &list = _locations[chunk.hash];
                if (list.size() < MaxLocationsPerChunk)
                    list.push_back({_writePaths[i], file.offsets[k]});
            } else {
                _destinations[file.chunks[k]].push_back({uint32_t(i), uint32_t(k)});
            }
        }
    }
    // Chunks are rewritten in place: only the growth of files needs new space.
    if (!checkFreeSpace(growth))
        return false;
    std::set<std::string> touched;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        const bool allGood = std::all_of(good[i].begin(), good[i].end(), [](uint8_t g) { return g != 0; });
        // A file counts as touched even when all its chunks are good, if its size differs, for
        // instance when extra bytes trail the last chunk.
        if (!allGood || _game.status(_writePaths[i]).size != file.size)
            touched.insert(file.path);
    }
    if (!recordTouched(touched))
        return false;
    std::string error;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        if (!_game.makeFolders(parentOf(_target.files[i].path), error)) {
            fail(error);
            return false;
        }
        File output;
        // Truncating to the target size also cuts any trailing bytes, and it makes room for
        // missing chunks before they are written.
        if (!output.open(_game, _writePaths[i], File::Mode::CreateReadWrite)
            || (uint64_t(output.size()) != _target.files[i].size && !output.truncate(_target.files[i].size))) {
            fail("Cannot write " + _writePaths[i] + ": " + File::lastError());
            return false;
        }
    }
    return true;
}

bool Job::checkFreeSpace(uint64_t bytesToWrite)
{
    const int64_t available = _game.freeSpace();
    // A negative free-space figure means it is unknown, and the check is then skipped.
    if (available >= 0 && spaceNeeded(bytesToWrite) > uint64_t(available)) {
        fail("Not enough free disk space in " + _root + ": " + mebibytes(spaceNeeded(bytesToWrite)) + " needed, "
             + mebibytes(uint64_t(available)) + " free.");
        return false;
    }
    return true;
}

uint64_t Job::spaceNeeded(uint64_t bytesToWrite)
{
    return bytesToWrite + freeSpaceMargin;
}

void Job::collectLocations(const Manifest &manifest)
{
    for (const FileEntry &file : manifest.files) {
        const std::string &path = file.path;
        const FileSystem::Status status = _game.status(path);  // a link on the way: not regular
        if (!status.isRegular)
            continue;
        for (size_t k = 0; k < file.chunks.size(); ++k) {
            const ChunkInfo &chunk = manifest.chunks[file.chunks[k]];
            // Collection for this file stops at the first chunk that runs past the file's end, so
            // a shortened file offers only its leading chunks.
            if (file.offsets[k] + chunk.rawSize > status.size)
                break;
            auto &list = _locations[chunk.hash];
            if (list.size() < MaxLocationsPerChunk)
                list.push_back({path, file.offsets[k]});
        }
    }
}

} // namespace orv::dl
