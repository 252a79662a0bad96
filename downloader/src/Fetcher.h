#pragma once
// Downloads chunks from the packs over HTTP with libcurl's multi interface, on the
// calling thread (the job's network thread). Neighbouring chunks are merged into
// single-range requests; failed requests are retried with exponential back-off from
// the first chunk not yet received; a 200 answer to a range request or a Content-Range
// other than the one asked for is read by absolute position, so no byte ever lands in
// the wrong place. Each received chunk goes to the sink in a pool buffer; a worker
// later confirms it (hash matched) or rejects it (fetched again).

#include "BufferPool.h"
#include "Config.h"
#include "JobControl.h"
#include "Manifest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orv::dl {

class Fetcher {
public:
    // Called on the network thread; takes ownership of the buffer (give it back to the pool).
    using Sink = std::function<void(uint32_t chunk, uint8_t *buffer)>;

    Fetcher(const Config &config, const std::string &token, const Manifest &manifest, BufferPool &pool,
            JobControl &control);
    ~Fetcher();
    Fetcher(const Fetcher &) = delete;
    Fetcher &operator=(const Fetcher &) = delete;

    // Returns once every chunk was confirmed (true), or on cancel or a fatal error (false,
    // error empty when cancelled).
    bool run(const std::vector<uint32_t> &chunks, const Sink &sink, std::string &error);

    // Thread-safe, from the workers.
    void confirm(uint32_t chunk);
    void reject(uint32_t chunk);
    void fail(const std::string &error);
    void wake();

    // One small whole file (the release pointer, a manifest), with the same retries.
    static bool fetchSmall(const Config &config, const std::string &token, const std::string &url,
                           size_t maxSize, JobControl &control, std::string &body, std::string &error);

private:
    struct Range;
    struct Transfer;

    void planRanges(const std::vector<uint32_t> &chunks);
    void startTransfers();
    void mergeRangesPerPack();
    void finishTransfer(Transfer *transfer, int result);
    void requeue(std::unique_ptr<Range> range, bool madeProgress, long status, int result);
    void abortAll();
    void adaptConnections();
    void reportConnection(bool waitingToRead);
    void refillRateTokens();
    void *newHandle(Transfer *transfer);
    static size_t onData(char *data, size_t size, size_t count, void *user);
    static size_t onHeader(char *data, size_t size, size_t count, void *user);
    size_t consume(Transfer *transfer, const char *data, size_t size);

    const Config &_config;
    std::string _authorization;
    const Manifest &_manifest;
    BufferPool &_pool;
    JobControl &_control;
    void *_multi = nullptr;
    const Sink *_sink = nullptr;

    std::deque<std::unique_ptr<Range>> _queue;
    std::vector<std::unique_ptr<Transfer>> _active;
    unsigned _connections = 2;
    int64_t _windowBytes = 0;
    double _lastThroughput = 0;
    int64_t _lastAdaptMs = 0;
    size_t _outstanding = 0;  // chunks not yet confirmed
    bool _rangesIgnored = false;  // the server answered a range request with the whole file
    double _rateTokens = 0;   // bytes that may still be received under the bandwidth limit
    int64_t _rateLastMs = 0;
    int64_t _seenBytes = 0;     // networkBytes at the last look
    int64_t _lastByteMs = 0;    // when bytes last arrived (or the wait was ours)
    int _failuresInARow = 0;    // attempts of the failing request since bytes last arrived

    std::mutex _mutex;  // guards the worker reports below
    std::vector<uint32_t> _confirmed;
    std::vector<uint32_t> _rejected;
    std::string _fatal;
    std::vector<int> _rejections;  // per chunk, how often its bytes failed verification
};

} // namespace orv::dl
