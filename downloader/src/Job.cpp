/*
 * Drives one job: run chains prepare, update or repair planning, reuse of local chunks, download,
 * finishing files and applying, stopping at the first step that returns false. It then stops the
 * workers, closes the journal and releases the folder lock before it reports. Errors from any
 * thread go through fail, which keeps only the first message under _errorMutex; a cancelled job
 * reports neither success nor error. prepare opens the game folder once, locks it and reads the
 * installed manifest before fetchRelease; measureUpdate reuses loadSettings and fetchRelease
 * without the lock to estimate download and disk needs.
 */
#include "Job.h"

#include "Fetcher.h"
#include "File.h"
#include "FileSystem.h"
#include "JobWorkerScratch.h"

#include <algorithm>
#include <atomic>
#include <cstring>

// The job's course and what its steps share; planning, fetching and applying have units of
// their own (JobPlanning.cpp, JobFetching.cpp, JobApplying.cpp).

namespace orv::dl {

namespace {

constexpr size_t maxPointerSize = 64 * 1024;
constexpr size_t maxManifestSize = 256u * 1024 * 1024;
// A player waits for a measurement in a dialog: it gives up sooner than a job does.
constexpr int measureRetries = 2;

} // namespace

// Takes the first sizeof(size_t) bytes of the digest as the hash value; memcpy avoids an unaligned
// read.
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

// Only the first error is kept, so later failures from other workers do not replace the message
// the player sees.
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
    // Workers, journal and lock are released before any event is sent, so the folder is no longer
    // locked when the caller hears the outcome.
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

// Runs body for indices 0 to count-1 on the two workers, each taking the next index from a shared
// atomic counter, and returns once both are idle. A worker stops taking indices when
// waitWhilePaused returns false or once a failure was recorded, so some indices may never run.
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

std::string Job::parentOf(const std::string &path)
{
    // Example: "a/b/c.pak" gives "a/b"; "c.pak" gives an empty string.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Job::loadSettings()
{
    std::string error;
    if (!Config::load(Config::defaultPath(), _config, error)) {
        fail(error);
        return false;
    }
    // A negative limit in the control leaves the configured bandwidth limit in place.
    if (_control.bandwidthLimit >= 0)
        _config.bandwidthLimit = _control.bandwidthLimit;
    _control.maxRetries = _config.maxRetries;
    // A CR or LF in the token could break the HTTP header line the token is sent in.
    if (_token.find_first_of("\r\n") != std::string::npos) {
        fail("The login token is not valid.");
        return false;
    }
    if (_folder.empty()) {
        fail("No game folder was given.");
        return false;
    }
    _root = FileSystem::absolutePath(_folder);
    // Trailing slashes go but a lone "/" stays: "/games/x//" becomes "/games/x".
    while (_root.size() > 1 && _root.back() == '/')
        _root.pop_back();
    _stateFolder = Manifest::StateFolder;
    _stagingFolder = _stateFolder + "/staging";
    return true;
}

bool Job::readInstalledRecord(const Folder &game, const PublicKey &key, Manifest &installed)
{
    File record;
    if (!record.open(game, std::string(Manifest::StateFolder) + "/installed.manifest", File::Mode::Read))
        return false;
    const int64_t size = record.size();
    // An empty, unreadable or oversized record, or one whose signature fails, counts as no
    // installed manifest.
    if (size <= 0 || size_t(size) > maxManifestSize)
        return false;
    std::string blob(size_t(size), '\0');
    std::string error;
    return record.readAt(0, blob.data(), blob.size()) && Manifest::fromSignedBlob(blob, key, installed, error);
}

void Job::readInstalled()
{
    _hasInstalled = readInstalledRecord(_game, _config.publicKey, _installed);
}

bool Job::prepare()
{
    phase("Checking files");
    if (!loadSettings())
        return false;
    std::string error;
    // Opened once: everything below goes through this folder, never through a link inside it.
    if (!_game.open(_root)) {
        fail("Cannot create the game folder " + _root + ": " + File::lastError());
        return false;
    }
    if (!_game.makeFolders(_stateFolder, error)) {
        fail(error);
        return false;
    }
    if (!_lock.tryLock(_game, _stateFolder + "/lock")) {
        fail("Another download job is already working on " + _root + ".");
        return false;
    }
    readInstalled();
    return fetchRelease();
}

bool Job::measureUpdate(Needs &needs, std::string &error)
{
    bool ok = loadSettings();
    if (ok) {
        // Example: with 5 retries configured, a measurement gives up after 2.
        _config.maxRetries = std::min(_config.maxRetries, measureRetries);
        // The nearest folder that exists holds the free space of one still to be created.
        std::string existing = _root;
        // Walks up to the nearest existing folder: for "/a/b/c" where only "/a" exists, existing
        // becomes "/a/b", then "/a"; for a missing "/x" it becomes "/".
        while (!FileSystem::status(existing).exists && existing.find('/') != std::string::npos) {
            const size_t slash = existing.rfind('/');
            existing = slash == 0 ? std::string("/") : existing.substr(0, slash);
        }
        needs.freeBytes = FileSystem::freeSpace(existing);
        const FileSystem::Status status = FileSystem::status(_root);
        // Opening a folder creates it: a missing one is measured as empty instead.
        if ((status.isDirectory || status.isSymlink) && _game.open(_root))
            readInstalled();
    }
    std::vector<size_t> rebuild;
    ok = ok && fetchRelease() && chooseFilesToRebuild(rebuild);
    if (!ok) {
        std::lock_guard<std::mutex> lock(_errorMutex);
        // A cancelled measurement returns an empty error, as run stays silent when cancelled.
        error = _control.cancelled() ? std::string() : _error.empty() ? std::string("The check failed.") : _error;
        return false;
    }
    // needed marks a chunk once even when several rebuilt files share it, while bytesToWrite adds
    // its raw size for every use, since each file is written in full.
    std::vector<uint8_t> needed(_target.chunks.size(), 0);
    uint64_t bytesToWrite = 0;
    for (const size_t i : rebuild) {
        for (const uint32_t chunk : _target.files[i].chunks) {
            needed[chunk] = 1;
            bytesToWrite += _target.chunks[chunk].rawSize;
        }
    }
    if (_game.isOpen()) {
        if (_hasInstalled)
            collectLocations(_installed);
        collectLocations(_target);
    }
    needs.downloadBytes = 0;
    for (size_t chunk = 0; chunk < needed.size(); ++chunk) {
        // A needed chunk whose hash already has an entry in _locations is not counted as download
        // bytes; without an open folder _locations gets nothing from this call.
        if (needed[chunk] && !_locations.count(_target.chunks[chunk].hash))
            needs.downloadBytes += _target.chunks[chunk].storedSize;
    }
    needs.diskBytes = spaceNeeded(bytesToWrite);
    return true;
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
        // Back-off doubles from 250 ms up to 8 s: attempts 1 to 6 wait 250, 500, 1000, 2000, 4000
        // and 8000 ms, later ones 8000. A false sleep ends the job with no error message.
        if (!_control.sleepFor(std::chrono::milliseconds(250 << std::min(attempt - 1, 5))))
            return false;
    }
    // The signed pointer and manifest must both name the configured channel and the same build, so
    // a valid release from another channel is refused.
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
    // Per-chunk and per-file tables are sized to the target only after every check passed, so
    // later steps can index them by chunk and file number.
    _destinations.assign(_target.chunks.size(), {});
    _writePaths.assign(_target.files.size(), {});
    _bytesWritten = std::make_unique<std::atomic<uint64_t>[]>(_target.files.size());
    return true;
}

} // namespace orv::dl
