#include "Job.h"

#include "BufferPool.h"
#include "Chunker.h"
#include "Compression.h"
#include "Fetcher.h"
#include "File.h"
#include "FileSystem.h"
#include "InterruptedJob.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>

namespace orv::dl {

namespace {

constexpr size_t maxPointerSize = 64 * 1024;
constexpr size_t maxManifestSize = 256u * 1024 * 1024;
constexpr size_t bufferPoolBytes = 64u * 1024 * 1024;
constexpr uint64_t freeSpaceMargin = 16u * 1024 * 1024;
constexpr uint64_t scanBatchBytes = 8u * 1024 * 1024;
constexpr size_t maxLocationsPerChunk = 4;
constexpr uint64_t writebackStep = 4u * 1024 * 1024;

std::string parentOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string mebibytes(uint64_t bytes)
{
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

// Scratch memory of one worker thread: a chunk's raw bytes, a zstd context and the file it
// wrote last (chunks mostly arrive in file order, so it is usually the next one's file too).
struct WorkerScratch {
    std::vector<uint8_t> raw = std::vector<uint8_t>(Chunker::MaxSize);
    void *decompressor = Compression::newDecompressionContext();
    File output;
    uint32_t outputIndex = UINT32_MAX;
    File input;
    std::string inputPath;
    ~WorkerScratch() { Compression::freeDecompressionContext(decompressor); }
};

WorkerScratch &scratch()
{
    thread_local WorkerScratch instance;
    return instance;
}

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

size_t Job::DigestHash::operator()(const Digest &digest) const
{
    size_t value;
    std::memcpy(&value, digest.data(), sizeof value);
    return value;
}

Job::Job(Kind kind, std::string token, std::string folder, JobControl &control, Events events)
    : _kind(kind)
    , _token(std::move(token))
    , _folder(std::move(folder))
    , _control(control)
    , _events(std::move(events))
    , _workers(2)
{
}

Job::~Job()
{
    _workers.stop();
}

void Job::phase(const char *text)
{
    if (!_control.cancelled())
        _events.phase(text);
}

void Job::fail(const std::string &message)
{
    std::lock_guard<std::mutex> lock(_errorMutex);
    if (_error.empty())
        _error = message;
}

bool Job::failed()
{
    std::lock_guard<std::mutex> lock(_errorMutex);
    return !_error.empty();
}

void Job::run()
{
    bool ok = prepare();
    if (ok)
        ok = _kind == Kind::Update ? planUpdate() : planRepair();
    ok = ok && reuseLocalChunks() && download() && finishFiles() && apply();
    _workers.stop();
    _journal.close();
    _lock.unlock();
    if (_control.cancelled())
        return;  // a stopped job reports nothing
    if (ok) {
        _events.finished();
    } else {
        std::lock_guard<std::mutex> lock(_errorMutex);
        _events.error(_error.empty() ? std::string("The download failed.") : _error);
    }
}

void Job::parallelFor(size_t count, const std::function<void(size_t)> &body)
{
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            if (!_control.waitWhilePaused() || failed())
                return;
            body(i);
        }
    };
    _workers.submit(worker);
    _workers.submit(worker);
    _workers.waitIdle();
}

bool Job::prepare()
{
    phase("Checking files");
    std::string error;
    if (!Config::load(Config::defaultPath(), _config, error)) {
        fail(error);
        return false;
    }
    if (_control.bandwidthLimit >= 0)
        _config.bandwidthLimit = _control.bandwidthLimit;
    if (_token.find_first_of("\r\n") != std::string::npos) {
        fail("The login token is not valid.");
        return false;
    }
    if (_folder.empty()) {
        fail("No game folder was given.");
        return false;
    }
    _root = FileSystem::absolutePath(_folder);
    while (_root.size() > 1 && _root.back() == '/')
        _root.pop_back();
    _stateFolder = _root + "/" + Manifest::StateFolder;
    _stagingFolder = _stateFolder + "/staging";
    if (!FileSystem::makePath(_root)) {
        fail("Cannot create the game folder " + _root + ": " + File::lastError());
        return false;
    }
    if (!FileSystem::makeFolders(_root, Manifest::StateFolder, error)) {
        fail(error);
        return false;
    }
    if (!_lock.tryLock(_stateFolder + "/lock")) {
        fail("Another download job is already working on " + _root + ".");
        return false;
    }
    std::string installedBlob;
    File installed;
    if (installed.open(_stateFolder + "/installed.manifest", File::Mode::Read)) {
        const int64_t size = installed.size();
        if (size > 0 && size_t(size) <= maxManifestSize) {
            installedBlob.resize(size_t(size));
            if (installed.readAt(0, installedBlob.data(), installedBlob.size()))
                _hasInstalled = Manifest::fromSignedBlob(installedBlob, _config.publicKey, _installed, error);
        }
    }
    return fetchRelease();
}

bool Job::fetchRelease()
{
    std::string error;
    LatestPointer pointer;
    // A body that fails its signature or hash may have been damaged on the way: fetch it again.
    for (int attempt = 1;; ++attempt) {
        std::string blob;
        if (!Fetcher::fetchSmall(_config, _token, _config.contentUrl + "channels/" + _config.channel + "/latest",
                                 maxPointerSize, _control, blob, error)) {
            fail(error);
            return false;
        }
        if (!LatestPointer::fromSignedBlob(blob, _config.publicKey, pointer, error)) {
            // damaged or forged: try again, then give up with the reason
        } else if (pointer.manifestSize > maxManifestSize) {
            fail("The release's manifest is too large.");
            return false;
        } else if (!Fetcher::fetchSmall(_config, _token, _config.contentUrl + pointer.manifestPath,
                                        size_t(pointer.manifestSize), _control, _targetBlob, error)) {
            fail(error);
            return false;
        } else if (sha256(_targetBlob.data(), _targetBlob.size()) != pointer.manifestSha256) {
            error = "the manifest does not match its release pointer";
        } else if (!Manifest::fromSignedBlob(_targetBlob, _config.publicKey, _target, error)) {
            fail("The game's manifest was refused: " + error + ".");
            return false;
        } else {
            break;
        }
        if (attempt > _config.maxRetries) {
            fail("The game's release was refused: " + error + ".");
            return false;
        }
        if (!_control.sleepFor(std::chrono::milliseconds(250 << std::min(attempt - 1, 5))))
            return false;
    }
    if (pointer.channel != _config.channel || _target.channel != _config.channel
        || _target.build != pointer.build) {
        fail("The game's release does not belong to the channel \"" + _config.channel + "\".");
        return false;
    }
    if (_hasInstalled && _target.build < _installed.build) {
        fail("The server offers build " + std::to_string(_target.build) + ", older than the installed build "
             + std::to_string(_installed.build) + "; the downgrade was refused.");
        return false;
    }
    _destinations.assign(_target.chunks.size(), {});
    _writePaths.assign(_target.files.size(), {});
    _bytesWritten = std::make_unique<std::atomic<uint64_t>[]>(_target.files.size());
    return true;
}

bool Job::verifyChunkAt(const std::string &path, uint64_t offset, const ChunkInfo &chunk,
                        std::vector<uint8_t> &buffer) const
{
    WorkerScratch &local = scratch();
    if (local.inputPath != path) {
        local.inputPath.clear();
        if (!local.input.open(path, File::Mode::Read))
            return false;
        local.inputPath = path;
    }
    return local.input.readAt(offset, buffer.data(), chunk.rawSize)
        && sha256(buffer.data(), chunk.rawSize) == chunk.hash;
}

bool Job::planUpdate()
{
    _interrupted = InterruptedJob::read(_stateFolder, _distrusted);
    std::vector<size_t> rebuild;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        const FileEntry &file = _target.files[i];
        if (!FileSystem::isFreeOfLinks(_root, parentOf(file.path))) {
            fail("The game folder holds a symbolic link on the way to " + file.path + "; it was left alone.");
            return false;
        }
        const FileSystem::Status status = FileSystem::status(targetPath(file));
        if (status.isDirectory) {
            fail("A folder is in the way of the game file " + file.path + ".");
            return false;
        }
        const FileEntry *old = _hasInstalled ? _installed.find(file.path) : nullptr;
        const bool trusted = !_interrupted || (!_distrusted.empty() && !_distrusted.count(file.path));
        if (old && trusted && status.isRegular && status.size == file.size && sameChunks(_installed, *old, _target, file))
            continue;
        const Digest name = sha256(file.path.data(), file.path.size());
        _writePaths[i] = _stagingFolder + "/" + toHex(name.data(), 16) + ".new";
        rebuild.push_back(i);
    }

    std::string error;
    _useJournal = true;
    if (!_journal.open(_stateFolder + "/journal", sha256(_targetBlob.data(), _targetBlob.size()), error)) {
        fail(error);
        return false;
    }
    if (_journal.wasReset())
        FileSystem::removeTree(_stagingFolder);
    if (!FileSystem::makeFolders(_stateFolder, "staging", error)) {
        fail(error);
        return false;
    }

    // Chunks an earlier run recorded count only after their bytes hash correctly again.
    std::vector<std::vector<uint8_t>> done(_target.files.size());
    for (const size_t i : rebuild)
        done[i].assign(_target.files[i].chunks.size(), 0);
    std::vector<Journal::Entry> recorded;
    for (const Journal::Entry &entry : _journal.recorded()) {
        if (entry.first < done.size() && entry.second < done[entry.first].size()
            && FileSystem::status(_writePaths[entry.first]).isRegular)
            recorded.push_back(entry);
    }
    parallelFor(recorded.size(), [&](size_t n) {
        const auto [fileIndex, chunkIndex] = recorded[n];
        const FileEntry &file = _target.files[fileIndex];
        if (verifyChunkAt(_writePaths[fileIndex], file.offsets[chunkIndex],
                          _target.chunks[file.chunks[chunkIndex]], scratch().raw))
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
        if (_destinations[chunk].empty())
            _resumedBytes += _target.chunks[chunk].storedSize;
    }
    if (!checkFreeSpace(bytesToWrite))
        return false;
    for (const size_t i : rebuild) {
        File staged;
        if (!staged.open(_writePaths[i], File::Mode::CreateReadWrite)
            || (uint64_t(staged.size()) != _target.files[i].size && !staged.truncate(_target.files[i].size))) {
            fail("Cannot create " + _writePaths[i] + ": " + File::lastError());
            return false;
        }
    }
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
        if (!FileSystem::isFreeOfLinks(_root, parentOf(file.path))) {
            fail("The game folder holds a symbolic link on the way to " + file.path + "; it was left alone.");
            return false;
        }
        _writePaths[i] = targetPath(file);
        const FileSystem::Status status = FileSystem::status(_writePaths[i]);
        if (status.isDirectory) {
            fail("A folder is in the way of the game file " + file.path + ".");
            return false;
        }
        if (status.isSymlink)
            FileSystem::removeFile(_writePaths[i]);  // replaced by the real file, never followed
        if (status.isRegular) {
            present.push_back(i);
            scanBytes += std::min(status.size, file.size);
        }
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
        if (!input.open(_writePaths[batch.file], File::Mode::Read))
            return;
        input.adviseSequential();
        std::vector<uint8_t> &buffer = scratch().raw;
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
                auto &list = _locations[chunk.hash];
                if (list.size() < maxLocationsPerChunk)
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
        if (!allGood || FileSystem::status(_writePaths[i]).size != file.size)
            touched.insert(file.path);
    }
    if (!recordTouched(touched))
        return false;
    std::string error;
    for (size_t i = 0; i < _target.files.size(); ++i) {
        if (!FileSystem::makeFolders(_root, parentOf(_target.files[i].path), error)) {
            fail(error);
            return false;
        }
        File output;
        if (!output.open(_writePaths[i], File::Mode::CreateReadWrite)
            || (uint64_t(output.size()) != _target.files[i].size && !output.truncate(_target.files[i].size))) {
            fail("Cannot write " + _writePaths[i] + ": " + File::lastError());
            return false;
        }
    }
    return true;
}

bool Job::checkFreeSpace(uint64_t bytesToWrite)
{
    const int64_t available = FileSystem::freeSpace(_root);
    if (available >= 0 && bytesToWrite + freeSpaceMargin > uint64_t(available)) {
        fail("Not enough free disk space in " + _root + ": " + mebibytes(bytesToWrite + freeSpaceMargin)
             + " needed, " + mebibytes(uint64_t(available)) + " free.");
        return false;
    }
    return true;
}

void Job::collectLocations(const Manifest &manifest)
{
    for (const FileEntry &file : manifest.files) {
        const std::string path = targetPath(file);
        const FileSystem::Status status = FileSystem::status(path);
        if (!status.isRegular || !FileSystem::isFreeOfLinks(_root, parentOf(file.path)))
            continue;
        for (size_t k = 0; k < file.chunks.size(); ++k) {
            const ChunkInfo &chunk = manifest.chunks[file.chunks[k]];
            if (file.offsets[k] + chunk.rawSize > status.size)
                break;
            auto &list = _locations[chunk.hash];
            if (list.size() < maxLocationsPerChunk)
                list.push_back({path, file.offsets[k]});
        }
    }
}

bool Job::writeChunk(uint32_t chunk, const uint8_t *data)
{
    const ChunkInfo &info = _target.chunks[chunk];
    for (const Destination &destination : _destinations[chunk]) {
        const FileEntry &file = _target.files[destination.file];
        WorkerScratch &local = scratch();
        if (local.outputIndex != destination.file) {
            local.outputIndex = UINT32_MAX;
            if (!local.output.open(_writePaths[destination.file], File::Mode::ReadWrite)) {
                fail("Cannot write " + file.path + ": " + File::lastError());
                return false;
            }
            local.outputIndex = destination.file;
        }
        const File &output = local.output;
        if (!output.writeAt(file.offsets[destination.chunk], data, info.rawSize)) {
            fail(File::lastErrorWasDiskFull()
                     ? "The disk is full while writing " + file.path + "; free some space and start again."
                     : "Cannot write " + file.path + ": " + File::lastError());
            return false;
        }
        // Hand each 16 MiB written to the disk as it completes (in large requests, not per
        // chunk), so the sync before the renames has little left to wait for.
        const uint64_t before = _bytesWritten[destination.file].fetch_add(info.rawSize);
        if (before / writebackStep != (before + info.rawSize) / writebackStep)
            output.startWriteback(0, 0);
        if (_useJournal)
            _journal.record(destination.file, destination.chunk);
    }
    return true;
}

bool Job::reuseLocalChunks()
{
    // Chunks the new build needs that a file on disk already holds are copied, not
    // downloaded; each copy is hashed first, so a damaged or changed file is never trusted.
    std::vector<uint32_t> candidates;
    uint64_t bytes = 0;
    for (uint32_t chunk = 0; chunk < _destinations.size(); ++chunk) {
        if (!_destinations[chunk].empty() && _locations.count(_target.chunks[chunk].hash)) {
            candidates.push_back(chunk);
            bytes += _target.chunks[chunk].rawSize;
        }
    }
    _control.resetProgress(int64_t(bytes));
    std::vector<uint8_t> reused(_destinations.size(), 0);
    parallelFor(candidates.size(), [&](size_t n) {
        const uint32_t chunk = candidates[n];
        const ChunkInfo &info = _target.chunks[chunk];
        for (const Location &location : _locations[info.hash]) {
            if (verifyChunkAt(location.path, location.offset, info, scratch().raw)) {
                if (writeChunk(chunk, scratch().raw.data()))
                    reused[chunk] = 1;
                break;
            }
        }
        _control.done += info.rawSize;
    });
    for (uint32_t chunk = 0; chunk < _destinations.size(); ++chunk) {
        if (reused[chunk])
            _destinations[chunk].clear();
    }
    _locations.clear();
    return !failed() && !_control.cancelled();
}

bool Job::download()
{
    std::vector<uint32_t> needed;
    int64_t total = 0;
    for (uint32_t chunk = 0; chunk < _destinations.size(); ++chunk) {
        if (!_destinations[chunk].empty()) {
            needed.push_back(chunk);
            total += _target.chunks[chunk].storedSize;
        }
    }
    if (needed.empty())
        return true;
    phase("Downloading");
    _control.resetProgress(total + int64_t(_resumedBytes));
    _control.done = int64_t(_resumedBytes);
    BufferPool pool(Compression::compressBound(Chunker::MaxSize), bufferPoolBytes);
    Fetcher fetcher(_config, _token, _target, pool, _control);
    const auto process = [this, &pool, &fetcher](uint32_t chunk, uint8_t *buffer) {
        const ChunkInfo &info = _target.chunks[chunk];
        if (!_control.waitWhilePaused() || failed()) {
            pool.release(buffer);
            return;
        }
        const uint8_t *raw = buffer;
        if (info.compressed) {
            WorkerScratch &local = scratch();
            if (!Compression::decompressExact(buffer, info.storedSize, local.raw.data(), info.rawSize,
                                              local.decompressor)) {
                pool.release(buffer);
                fetcher.reject(chunk);
                return;
            }
            raw = local.raw.data();
        }
        if (sha256(raw, info.rawSize) != info.hash) {
            pool.release(buffer);
            fetcher.reject(chunk);
            return;
        }
        const bool written = writeChunk(chunk, raw);
        pool.release(buffer);
        if (!written) {
            std::lock_guard<std::mutex> lock(_errorMutex);
            fetcher.fail(_error);
            return;
        }
        _control.done += info.storedSize;
        fetcher.confirm(chunk);
    };
    const Fetcher::Sink sink = [this, &process](uint32_t chunk, uint8_t *buffer) {
        _workers.submit([&process, chunk, buffer] { process(chunk, buffer); });
    };
    std::string error;
    const bool ok = fetcher.run(needed, sink, error);
    // Queued chunks hold pool buffers: let the workers finish with them (they return
    // at once after a stop) before the pool goes away.
    _workers.waitIdle();
    if (!ok && !error.empty())
        fail(error);
    return ok && !failed();
}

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
        if (!output.open(_writePaths[files[n]], File::Mode::ReadWrite) || uint64_t(output.size()) != file.size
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
    if (!paths.empty() && !InterruptedJob::record(_stateFolder, paths, error)) {
        fail(error);
        return false;
    }
    return true;
}

bool Job::apply()
{
    if (_kind == Kind::Update) {
        phase("Applying");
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
        const std::string target = targetPath(file);
        if (_kind == Kind::Update && !_writePaths[i].empty()) {
            if (!FileSystem::makeFolders(_root, parentOf(file.path), error)) {
                fail(error);
                return false;
            }
            if (!FileSystem::renameReplacing(_writePaths[i], target)) {
                fail("Cannot replace " + file.path + ": " + File::lastError());
                return false;
            }
            touchedFolders.insert(parentOf(target));
        } else if (_writePaths[i].empty()) {
            File existing;  // unchanged content; the mode may still have changed
            if (existing.open(target, File::Mode::Read))
                existing.setExecutable(file.mode & 0111);
        }
    }
    for (const std::string &folder : touchedFolders)
        FileSystem::syncFolder(folder);

    // Files the old build listed and the new one does not go; anything else stays.
    if (_hasInstalled) {
        for (const FileEntry &file : _installed.files) {
            if (_target.find(file.path) || !FileSystem::isFreeOfLinks(_root, parentOf(file.path))
                || !FileSystem::status(targetPath(file)).isRegular)
                continue;
            FileSystem::removeFile(targetPath(file));
            for (std::string folder = parentOf(file.path); !folder.empty(); folder = parentOf(folder)) {
                if (!FileSystem::removeEmptyFolder(_root + "/" + folder))
                    break;
            }
        }
    }

    const std::string temporary = _stateFolder + "/installed.manifest.tmp";
    File output;
    if (!output.open(temporary, File::Mode::CreateReadWrite) || !output.truncate(0)
        || !output.writeAt(0, _targetBlob.data(), _targetBlob.size()) || !output.sync()) {
        fail(File::lastErrorWasDiskFull() ? "The disk is full; free some space and start again."
                                          : "Cannot record the installed build: " + File::lastError());
        return false;
    }
    output.close();
    if (!FileSystem::renameReplacing(temporary, _stateFolder + "/installed.manifest")
        || !FileSystem::syncFolder(_stateFolder)) {
        fail("Cannot record the installed build: " + File::lastError());
        return false;
    }
    _journal.close();
    FileSystem::removeFile(_stateFolder + "/journal");
    FileSystem::removeTree(_stagingFolder);
    InterruptedJob::clear(_stateFolder);
    return true;
}

} // namespace orv::dl
