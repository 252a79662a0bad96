#pragma once
// One install/update or repair of a game folder, run on its own thread.
//
// Update: files that differ from the installed build are rebuilt as staged ".new" files
// in the folder's state folder, from chunks already on disk where possible and from the
// packs otherwise; once every staged file is complete and synced they are renamed into
// place, files the old build listed and the new one does not are removed, and the new
// manifest becomes the installed one (written atomically), only then "finished".
// Repair: every file is hashed at its chunk boundaries; bad or missing chunks are
// written in place.
// The game folder is opened once; every file of the job is reached through it, never
// through a symbolic link inside it (see Folder).

#include "Config.h"
#include "FileSystem.h"
#include "Folder.h"
#include "FolderLock.h"
#include "JobControl.h"
#include "Journal.h"
#include "Manifest.h"
#include "WorkerPool.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv::dl {

class Fetcher;

class Job {
public:
    // The installed build's record in game's state folder, checked against key; false when
    // there is none, it is too large or it fails its signature.
    static bool readInstalledRecord(const Folder &game, const PublicKey &key, Manifest &installed);
    enum class Kind { Update, Repair };
    struct Events {
        std::function<void(const std::string &)> phase;
        std::function<void(const std::string &)> error;
        std::function<void()> finished;
    };

    Job(Kind kind, std::string token, std::string folder, JobControl &control, Events events);
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // Runs the whole job; ends with exactly one error or finished event unless stopped.
    void run();

    // What an update of the folder to the channel's latest build needs, worked out as the
    // update plans it but changing nothing on disk (a missing folder is not created). The
    // download leaves out chunks that files in the folder already hold; the disk figure is
    // what the update checks before it writes, margin included.
    struct Needs {
        uint64_t downloadBytes = 0;
        uint64_t diskBytes = 0;
        int64_t freeBytes = -1;  // where the folder is (or would be created); -1 = unknown
    };
    // Reports no event; false with the reason in error (empty when cancelled).
    bool measureUpdate(Needs &needs, std::string &error);

private:
    // Where one copy of a chunk goes: file index and chunk position in that file.
    struct Destination {
        uint32_t file;
        uint32_t chunk;
    };
    struct Location {
        std::string path;  // below the game folder
        uint64_t offset;
    };
    struct DigestHash {
        size_t operator()(const Digest &digest) const;
    };

    static constexpr size_t MaxLocationsPerChunk = 4;

    static std::string parentOf(const std::string &path);

    // Job.cpp: the course of the job.
    bool prepare();
    bool loadSettings();
    void readInstalled();
    bool fetchRelease();
    void parallelFor(size_t count, const std::function<void(size_t)> &body);
    void phase(const char *text);
    void fail(const std::string &message);
    bool failed();

    // JobPlanning.cpp
    bool planUpdate();
    bool chooseFilesToRebuild(std::vector<size_t> &rebuild);
    bool planRepair();
    FileSystem::Status checkedStatus(const FileEntry &file);
    bool checkFreeSpace(uint64_t bytesToWrite);
    static uint64_t spaceNeeded(uint64_t bytesToWrite);
    void collectLocations(const Manifest &manifest);

    // JobFetching.cpp
    bool reuseLocalChunks();
    bool download();
    bool writeChunk(uint32_t chunk, const uint8_t *data);
    bool verifyChunkAt(const std::string &path, uint64_t offset, const ChunkInfo &chunk,
                       std::vector<uint8_t> &scratch) const;

    // JobApplying.cpp
    bool finishFiles();
    bool apply();

    Kind _kind;
    std::string _token;
    std::string _folder;
    JobControl &_control;
    Events _events;

    Config _config;
    std::string _root;  // absolute, for messages; files are reached through _game
    Folder _game;
    std::string _stateFolder;  // below _game, as every path the job keeps
    std::string _stagingFolder;
    FolderLock _lock;
    Manifest _installed;
    bool _hasInstalled = false;
    Manifest _target;
    std::string _targetBlob;

    std::vector<std::string> _writePaths;  // per target file; empty = left as it is
    std::unique_ptr<std::atomic<uint64_t>[]> _bytesWritten;  // per target file, by this job
    std::vector<std::vector<Destination>> _destinations;  // per chunk of the target
    std::unordered_map<Digest, std::vector<Location>, DigestHash> _locations;
    Journal _journal;
    bool _useJournal = false;
    uint64_t _resumedBytes = 0;  // download bytes an earlier run of this update already wrote
    // Files an interrupted job may have left damaged (all of them when unknown).
    bool _interrupted = false;
    std::set<std::string> _distrusted;
    bool recordTouched(const std::set<std::string> &paths);
    Fetcher *_fetcher = nullptr;
    WorkerPool _workers;

    std::mutex _errorMutex;
    std::string _error;
};

} // namespace orv::dl
