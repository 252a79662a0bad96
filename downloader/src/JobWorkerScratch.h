#pragma once
// Scratch memory of one job worker thread: a chunk's raw bytes, a zstd context and the files
// it read and wrote last (chunks mostly arrive in file order, so the next chunk's file is
// usually the same).

#include "Chunker.h"
#include "Compression.h"
#include "File.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv::dl {

struct JobWorkerScratch {
    std::vector<uint8_t> raw = std::vector<uint8_t>(Chunker::MaxSize);
    void *decompressor = Compression::newDecompressionContext();
    File output;
    uint32_t outputIndex = UINT32_MAX;
    File input;
    std::string inputPath;
    ~JobWorkerScratch() { Compression::freeDecompressionContext(decompressor); }

    // The calling thread's scratch (the job's worker threads end with the job).
    static JobWorkerScratch &local()
    {
        thread_local JobWorkerScratch instance;
        return instance;
    }
};

} // namespace orv::dl
