#include "Job.h"

#include "BufferPool.h"
#include "Chunker.h"
#include "Compression.h"
#include "Fetcher.h"
#include "File.h"
#include "JobWorkerScratch.h"

// Fetching: chunks copied from files on disk after their hash is checked, the rest
// downloaded, each written to every place it belongs.

namespace orv::dl {

namespace {

// Enough for every connection and a queue for both workers. A larger pool only adds buffers
// touched for the first time (page faults) and out of the cache: 64 MiB installed about 10%
// slower on the benchmark, 8 MiB let the network wait for the workers.
constexpr size_t bufferPoolBytes = 16u * 1024 * 1024;
constexpr uint64_t writebackStep = 4u * 1024 * 1024;

} // namespace

bool Job::verifyChunkAt(const std::string &path, uint64_t offset, const ChunkInfo &chunk,
                        std::vector<uint8_t> &buffer) const
{
    JobWorkerScratch &local = JobWorkerScratch::local();
    if (local.inputPath != path) {
        local.inputPath.clear();
        if (!local.input.open(_game, path, File::Mode::Read))
            return false;
        local.inputPath = path;
    }
    return local.input.readAt(offset, buffer.data(), chunk.rawSize)
        && sha256(buffer.data(), chunk.rawSize) == chunk.hash;
}

bool Job::writeChunk(uint32_t chunk, const uint8_t *data)
{
    const ChunkInfo &info = _target.chunks[chunk];
    for (const Destination &destination : _destinations[chunk]) {
        const FileEntry &file = _target.files[destination.file];
        JobWorkerScratch &local = JobWorkerScratch::local();
        if (local.outputIndex != destination.file) {
            local.outputIndex = UINT32_MAX;
            if (!local.output.open(_game, _writePaths[destination.file], File::Mode::ReadWrite)) {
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
        // Hand each 4 MiB written to the disk as it completes (in large requests, not per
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
            if (verifyChunkAt(location.path, location.offset, info, JobWorkerScratch::local().raw)) {
                if (writeChunk(chunk, JobWorkerScratch::local().raw.data()))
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
            JobWorkerScratch &local = JobWorkerScratch::local();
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

} // namespace orv::dl
