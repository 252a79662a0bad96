/*
 * Downloads chunks from pack files with HTTP range requests over one libcurl multi handle, all on
 * the thread that calls run. run groups the wanted chunks into byte ranges and starts up to
 * _connections transfers. Each body goes through a BodyPlacer into pool buffers, which reach the
 * sink one complete chunk at a time. Workers answer through confirm, reject and fail; these only
 * record the answer under _mutex and wake the poll, and run takes them in at the top of each pass.
 * A failed range is retried from its first missing chunk after a backoff. fetchSmall fetches one
 * small file with its own retry loop.
 */
#include "Fetcher.h"

#include "BodyPlacer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>

namespace orv::dl {

namespace {

// Chunks at most 16 KiB apart share one request, and the unused gap bytes are downloaded with
// them.
constexpr uint64_t mergeGap = 16 * 1024;
constexpr uint64_t minRangeBytes = 1024 * 1024;
constexpr uint64_t maxRangeBytes = 16 * 1024 * 1024;
constexpr unsigned minConnections = 2;
constexpr unsigned maxConnections = 16;

// Monotonic milliseconds, used only for differences and deadlines.
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int smallConnectTimeoutSeconds = 4;
// Open transfers that bring nothing for this long count as a lost connection.
constexpr int64_t stallMs = 5000;
// Connect, resolve and timeout failures with no HTTP answer end fetchSmall after this many
// attempts, well before maxRetries.
constexpr int maxUnreachableAttempts = 2;

// Doubles from 250 ms per attempt and stops at 8 s: attempt 1 waits 250 ms, attempt 3 waits 1000
// ms, attempt 6 waits 250 << 5 = 8000 ms, and later attempts stay at 8000.
int64_t backoffMs(int attempts)
{
    return std::min<int64_t>(int64_t(250) << std::min(attempts - 1, 6), 8000);
}

// These statuses are never retried, since asking again would get the same answer.
bool isPermanent(long status)
{
    return status == 401 || status == 403 || status == 404 || status == 410;
}

// An HTTP error status takes precedence over the libcurl code. A request with neither counts as an
// incomplete answer.
std::string describe(long status, int result)
{
    if (status >= 400)
        return "HTTP " + std::to_string(status);
    if (result != CURLE_OK)
        return curl_easy_strerror(CURLcode(result));
    return "incomplete answer";
}

// A nonzero return makes libcurl abort the transfer, so a stop ends fetchSmall's blocking perform
// promptly.
int onProgressCheckCancel(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<JobControl *>(user)->cancelled() ? 1 : 0;
}

// Options every request shares: keep-alive and HTTP/2 come from libcurl's connection
// cache; a transfer that stays below 1 KiB/s for the configured window is abandoned.
void configureHandle(CURL *easy, const Config &config, curl_slist *headers)
{
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // HTTP/2 is negotiated only over TLS; plain http stays on HTTP/1.1.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    // Keeps libcurl from using signals for timeouts, which matters when it runs off the main
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(config.lowSpeedSeconds));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "orv-downloader/1");
    // Only http and https are accepted, for the first request and, below, for redirect targets.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A studio's origin may redirect to its CDN; libcurl drops the Authorization header
    // when a redirect leads to another host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (!config.proxy.empty())
        curl_easy_setopt(easy, CURLOPT_PROXY, config.proxy.c_str());
}

// With no token there is no header list at all.
curl_slist *makeHeaders(const std::string &authorization)
{
    curl_slist *headers = nullptr;
    if (!authorization.empty())
        headers = curl_slist_append(headers, authorization.c_str());
    return headers;
}

// Collects fetchSmall's body up to maxSize. oversized tells a size abort apart from other write
// failures.
struct SmallBody {
    std::string *body;
    size_t maxSize;
    bool oversized = false;
};

size_t onSmallData(char *data, size_t size, size_t count, void *user)
{
    auto *target = static_cast<SmallBody *>(user);
    // Taking fewer bytes than offered makes libcurl fail with a write error, which stops an
    // oversized body early.
    if (target->body->size() + size * count > target->maxSize) {
        target->oversized = true;
        return 0;
    }
    target->body->append(data, size * count);
    return size * count;
}

} // namespace

// Chunks of one pack fetched in one request. attempts counts failures since the last delivered
// chunk, and notBeforeMs holds a retry back until its backoff ends.
struct Fetcher::Range {
    uint32_t pack = 0;
    std::vector<uint32_t> chunks;  // in pack order
    int attempts = 0;
    int64_t notBeforeMs = 0;
};

// One request in flight. The BodyPlacer tracks where in the range the body has reached; through
// the Sink methods it takes a buffer, counts received bytes and hands over each finished chunk.
struct Fetcher::Transfer : BodyPlacer::Sink {
    Fetcher *owner = nullptr;
    std::unique_ptr<Range> range;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    BodyPlacer placer;
    uint8_t *buffer = nullptr;   // the chunk being filled
    bool complete = false;
    bool badAnswer = false;
    bool waitingToRead = false;  // paused for a free buffer or for the bandwidth limit
    bool madeProgress = false;
    long status = 0;
    std::string contentRange;

    uint8_t *room() override
    {
        // Under a bandwidth limit an empty token bucket returns null, which pauses the transfer
        // just like an empty pool.
        if (owner->_config.bandwidthLimit > 0 && owner->_rateTokens <= 0)
            return nullptr;
        // A buffer stays with the transfer across calls until the chunk it is filling is complete.
        if (!buffer)
            buffer = owner->_pool.tryAcquire();
        return buffer;
    }

    void took(size_t bytes) override
    {
        // Tokens can go negative when a read is larger than the bucket. Refills must cover that
        // debt before reading resumes.
        owner->_rateTokens -= double(bytes);
        owner->_control.networkBytes += int64_t(bytes);
        owner->_windowBytes += int64_t(bytes);
    }

    void completed(size_t index) override
    {
        (*owner->_sink)(range->chunks[index], buffer);
        buffer = nullptr;
        madeProgress = true;
    }
};

Fetcher::Fetcher(const Config &config, const std::string &token, const Manifest &manifest, BufferPool &pool,
                 JobControl &control)
    : _config(config)
    , _authorization(token.empty() ? std::string() : "Authorization: Bearer " + token)
    , _manifest(manifest)
    , _pool(pool)
    , _control(control)
{
    // One multi handle serves all ranges, with up to 16 connections per host and HTTP/2
    // multiplexing.
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(maxConnections));
    curl_multi_setopt(_multi, CURLMOPT_PIPELINING, long(CURLPIPE_MULTIPLEX));
    // adaptConnections never changes the count under a bandwidth limit, so the count stays at the
    // minimum then.
    if (_config.bandwidthLimit > 0)
        _connections = minConnections;
}

Fetcher::~Fetcher()
{
    abortAll();
    curl_multi_cleanup(_multi);
}

// Called from other threads: only records the chunk and wakes the poll in run.
void Fetcher::confirm(uint32_t chunk)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _confirmed.push_back(chunk);
    curl_multi_wakeup(_multi);
}

void Fetcher::reject(uint32_t chunk)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _rejected.push_back(chunk);
    curl_multi_wakeup(_multi);
}

void Fetcher::fail(const std::string &error)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Only the first fatal error is kept.
    if (_fatal.empty())
        _fatal = error;
    curl_multi_wakeup(_multi);
}

void Fetcher::wake()
{
    curl_multi_wakeup(_multi);
}

// Sorting by pack and then offset puts mergeable chunks next to each other for a single pass.
void Fetcher::planRanges(const std::vector<uint32_t> &chunks)
{
    std::vector<uint32_t> sorted = chunks;
    std::sort(sorted.begin(), sorted.end(), [this](uint32_t a, uint32_t b) {
        const ChunkInfo &x = _manifest.chunks[a];
        const ChunkInfo &y = _manifest.chunks[b];
        return x.pack != y.pack ? x.pack < y.pack : x.packOffset < y.packOffset;
    });
    uint64_t totalBytes = 0;
    for (const uint32_t chunk : sorted)
        totalBytes += _manifest.chunks[chunk].storedSize;
    // Enough ranges to keep every connection busy, none larger than maxRangeBytes.
    const uint64_t limit = std::clamp<uint64_t>(totalBytes / 8, minRangeBytes, maxRangeBytes);

    std::unique_ptr<Range> range;
    uint64_t rangeStart = 0;
    uint64_t rangeEnd = 0;
    for (const uint32_t index : sorted) {
        const ChunkInfo &chunk = _manifest.chunks[index];
        const uint64_t end = chunk.packOffset + chunk.storedSize;
        // A chunk joins the open range when it is in the same pack, starts at or after the range's
        // end within mergeGap, and keeps the span within limit. Example: a range ending at 100000
        // and a chunk at 110000 leave a 10000-byte gap, which is at most 16384, so the chunk
        // joins.
        if (range && range->pack == chunk.pack && chunk.packOffset >= rangeEnd
            && chunk.packOffset - rangeEnd <= mergeGap && end - rangeStart <= limit) {
            range->chunks.push_back(index);
            rangeEnd = end;
            continue;
        }
        // The chunk did not fit, so the open range is closed and a new one starts with it.
        if (range)
            _queue.push_back(std::move(range));
        range = std::make_unique<Range>();
        range->pack = chunk.pack;
        range->chunks.push_back(index);
        rangeStart = chunk.packOffset;
        rangeEnd = end;
    }
    if (range)
        _queue.push_back(std::move(range));
}

void *Fetcher::newHandle(Transfer *transfer)
{
    const Range &range = *transfer->range;
    const ChunkInfo &first = _manifest.chunks[range.chunks.front()];
    const ChunkInfo &last = _manifest.chunks[range.chunks.back()];
    // HTTP ranges include their last byte: a last chunk at offset 1000 with 500 bytes ends the
    // range at 1499.
    const uint64_t end = last.packOffset + last.storedSize - 1;
    const std::string byteRange = std::to_string(first.packOffset) + "-" + std::to_string(end);
    // contentUrl always ends with '/', so the pack name is appended as is.
    const std::string url = _config.contentUrl + _manifest.packs[range.pack];

    CURL *easy = curl_easy_init();
    transfer->headers = makeHeaders(_authorization);
    configureHandle(easy, _config, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_RANGE, byteRange.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Fetcher::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Fetcher::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    // Lets run find the Transfer from the easy handle that libcurl reports finished.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    // Fewer, larger reads: the bytes are copied into chunk buffers anyway.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);
    transfer->easy = easy;
    return easy;
}

size_t Fetcher::onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    // Every header line is offered to readHeaderLine, and only the content range is kept from
    // them.
    BodyPlacer::readHeaderLine(std::string(data, size * count), transfer->contentRange);
    return size * count;
}

size_t Fetcher::onData(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    return transfer->owner->consume(transfer, data, size * count);
}

size_t Fetcher::consume(Transfer *t, const char *data, size_t size)
{
    // A pause or a stop takes effect at once, also while this thread is still inside libcurl:
    // the bytes stay with libcurl and the transfer is dropped when the loop comes round.
    if (_control.paused() || _control.cancelled()) {
        t->waitingToRead = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // On the first body bytes, the status and Content-Range decide where in the pack the body
    // starts.
    if (!t->placer.started()) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->status);
        uint64_t position = 0;
        if (!BodyPlacer::firstBytePosition(t->status, t->contentRange, position)) {
            t->badAnswer = true;
            return 0;
        }
        // A 200 means the server ignored the range and sends the whole pack; from then on run
        // fetches each pack in a single request.
        if (t->status == 200)
            _rangesIgnored = true;
        t->placer.begin(position);
    }
    const std::vector<uint32_t> &chunks = t->range->chunks;
    const auto pieceAt = [this, &chunks](size_t i) {
        const ChunkInfo &chunk = _manifest.chunks[chunks[i]];
        return BodyPlacer::Piece{chunk.packOffset, chunk.storedSize};
    };
    switch (t->placer.place(chunks.size(), pieceAt, data, size, *t)) {
    case BodyPlacer::Outcome::NeedMore:
        return size;
    // No buffer or no tokens: libcurl keeps these bytes and offers them again after the unpause in
    // run.
    case BodyPlacer::Outcome::Paused:
        t->waitingToRead = true;
        return CURL_WRITEFUNC_PAUSE;
    case BodyPlacer::Outcome::BadAnswer:
        t->badAnswer = true;
        // Returning 0 makes libcurl end the transfer with a write error. complete stays false, so
        // finishTransfer retries the missing chunks.
        return 0;
    case BodyPlacer::Outcome::Complete:
        t->complete = true;
        return size;
    case BodyPlacer::Outcome::Surplus:
        // Stop reading once our bytes are in (a 200 answer would send the whole pack).
        t->complete = true;
        // libcurl reports a write error, but complete is set, so finishTransfer does not requeue
        // anything.
        return 0;
    }
    return 0;
}

void Fetcher::mergeRangesPerPack()
{
    // The server sends whole packs whatever range is asked for: read each pack once,
    // taking every chunk still needed from it on the way, instead of once per range.
    std::map<uint32_t, std::unique_ptr<Range>> perPack;
    for (auto &range : _queue) {
        // Ranges are gathered per pack, and the first range of each pack becomes the one the
        // others merge into.
        auto &merged = perPack[range->pack];
        if (!merged) {
            merged = std::move(range);
            continue;
        }
        merged->chunks.insert(merged->chunks.end(), range->chunks.begin(), range->chunks.end());
        // The merged range keeps the highest attempt count and the latest retry time among its
        // parts.
        merged->attempts = std::max(merged->attempts, range->attempts);
        merged->notBeforeMs = std::max(merged->notBeforeMs, range->notBeforeMs);
    }
    _queue.clear();
    for (auto &[pack, range] : perPack) {
        std::sort(range->chunks.begin(), range->chunks.end(), [this](uint32_t a, uint32_t b) {
            return _manifest.chunks[a].packOffset < _manifest.chunks[b].packOffset;
        });
        // Sorting by offset and removing duplicates means a chunk listed by two ranges is fetched
        // once.
        range->chunks.erase(std::unique(range->chunks.begin(), range->chunks.end()), range->chunks.end());
        _queue.push_back(std::move(range));
    }
}

void Fetcher::startTransfers()
{
    const int64_t now = nowMs();
    // Ranges still in backoff are skipped but kept, so a later range may start first. No more than
    // _connections transfers run at once.
    for (auto it = _queue.begin(); it != _queue.end() && _active.size() < _connections;) {
        if ((*it)->notBeforeMs > now) {
            ++it;
            continue;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->owner = this;
        transfer->range = std::move(*it);
        it = _queue.erase(it);
        curl_multi_add_handle(_multi, newHandle(transfer.get()));
        _active.push_back(std::move(transfer));
    }
}

void Fetcher::requeue(std::unique_ptr<Range> range, bool madeProgress, long status, int result)
{
    // Only failures in a row count: a range that delivered a chunk before dropping starts again at
    // attempt 1.
    if (madeProgress)
        range->attempts = 0;
    ++range->attempts;
    // Feeds the connection state. reportConnection resets it to zero once bytes arrive again.
    _failuresInARow = std::max(_failuresInARow, range->attempts);
    // With maxRetries 8, eight failures in a row are requeued and the ninth fails the job.
    if (range->attempts > _config.maxRetries) {
        fail("The connection to the content server was lost: " + std::to_string(range->attempts)
             + " attempts failed (" + describe(status, result) + ").");
        return;
    }
    range->notBeforeMs = nowMs() + backoffMs(range->attempts);
    // Put at the front, the retry goes before untouched ranges once its backoff has passed.
    _queue.push_front(std::move(range));
}

void Fetcher::finishTransfer(Transfer *t, int result)
{
    curl_multi_remove_handle(_multi, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    t->easy = nullptr;
    // A partly filled buffer goes back to the pool, and its chunk is fetched again.
    if (t->buffer)
        _pool.release(t->buffer);
    t->buffer = nullptr;
    if (!t->complete) {
        // A permanent status fails the whole job with no retry.
        if (isPermanent(t->status)) {
            fail("The content server refused the download (HTTP " + std::to_string(t->status) + ").");
        } else {
            // Chunks before placer.next() have already reached the sink; only the rest is retried.
            t->range->chunks.erase(t->range->chunks.begin(), t->range->chunks.begin() + long(t->placer.next()));
            requeue(std::move(t->range), t->madeProgress, t->status, result);
        }
    }
    // This erase destroys the Transfer, so t must not be used afterwards.
    _active.erase(std::find_if(_active.begin(), _active.end(),
                               [t](const std::unique_ptr<Transfer> &item) { return item.get() == t; }));
}

void Fetcher::abortAll()
{
    // Unfinished ranges go back to the queue from their first missing chunk, without
    // counting an attempt: a pause or a stop is not the server's fault.
    for (auto &t : _active) {
        curl_multi_remove_handle(_multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        if (t->buffer)
            _pool.release(t->buffer);
        if (!t->complete) {
            t->range->chunks.erase(t->range->chunks.begin(), t->range->chunks.begin() + long(t->placer.next()));
            _queue.push_front(std::move(t->range));
        }
    }
    _active.clear();
}

void Fetcher::refillRateTokens()
{
    // A token bucket holding at most a quarter second of the configured rate.
    if (_config.bandwidthLimit <= 0)
        return;
    const int64_t now = nowMs();
    // The first call only starts the clock.
    if (_rateLastMs == 0)
        _rateLastMs = now;
    const double limit = double(_config.bandwidthLimit);
    // With a limit of 1 MB/s, 100 ms since the last refill adds 100 KB, and the bucket never holds
    // more than 250 KB.
    _rateTokens = std::min(limit / 4, _rateTokens + limit * double(now - _rateLastMs) / 1000.0);
    _rateLastMs = now;
}

void Fetcher::reportConnection(bool waitingToRead)
{
    const int64_t now = nowMs();
    const int64_t received = _control.networkBytes.load();
    // A transfer waiting for buffers or tokens is waiting on this side, not the server's, so its
    // silence is not counted as a stall.
    if (received != _seenBytes || waitingToRead || _active.empty()) {
        // Bytes came, or nothing was asked of the server: no stall to count.
        if (received != _seenBytes)
            _failuresInARow = 0;
        _seenBytes = received;
        _lastByteMs = now;
    }
    const bool stalled = !_active.empty() && now - _lastByteMs >= stallMs;
    // 0 means fine, 1 a stall with no failures, and n + 1 means n failed attempts in a row; two
    // failures give 3.
    _control.connectionState = _failuresInARow > 0 ? _failuresInARow + 1 : stalled ? 1 : 0;
}

void Fetcher::adaptConnections()
{
    const int64_t now = nowMs();
    // The first call only starts the measurement window.
    if (_lastAdaptMs == 0) {
        _lastAdaptMs = now;
        return;
    }
    if (now - _lastAdaptMs < 1000)
        return;
    // Bytes per second over a window of at least one second: 30 MB in 1.5 s is 20 MB/s.
    const double throughput = double(_windowBytes) * 1000.0 / double(now - _lastAdaptMs);
    _windowBytes = 0;
    _lastAdaptMs = now;
    // Under a bandwidth limit the window is still measured and reset, but the connection count
    // stays fixed.
    if (_config.bandwidthLimit > 0)
        return;
    // Add connections while that still raises the throughput; drop one when it falls.
    if (throughput > _lastThroughput * 1.05 && !_queue.empty())
        _connections = std::min(maxConnections, _connections + 2);
    else if (throughput < _lastThroughput * 0.8)
        _connections = std::max(minConnections, _connections - 1);
    // The next window compares against this figure. With 20 MB/s here, more than 21 MB/s adds two
    // connections (up to 16) if ranges wait, less than 16 MB/s drops one (down to 2), and anything
    // between keeps the count.
    _lastThroughput = throughput;
}

bool Fetcher::run(const std::vector<uint32_t> &chunks, const Sink &sink, std::string &error)
{
    _sink = &sink;
    // The waker lets JobControl break curl_multi_poll. ClearWaker removes it and zeroes the
    // connection state on every return path.
    _control.setWaker([this] { curl_multi_wakeup(_multi); });
    struct ClearWaker {
        JobControl &control;
        ~ClearWaker()
        {
            control.setWaker({});
            control.connectionState = 0;
        }
    } clearWaker{_control};
    _seenBytes = _control.networkBytes.load();
    _lastByteMs = nowMs();
    _outstanding = chunks.size();
    // Rejections are counted per chunk for the whole run.
    _rejections.assign(_manifest.chunks.size(), 0);
    planRanges(chunks);
    error.clear();
    for (;;) {
        if (_control.cancelled()) {
            abortAll();
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Each confirmed chunk counts _outstanding down, and the run succeeds when it reaches
            // zero.
            _outstanding -= _confirmed.size();
            _confirmed.clear();
            for (const uint32_t chunk : _rejected) {
                // A chunk rejected more than maxRetries times sets the fatal error. The break
                // leaves the remaining rejections unqueued, since the run then ends.
                if (++_rejections[chunk] > _config.maxRetries) {
                    if (_fatal.empty())
                        _fatal = "The content server keeps sending damaged data.";
                    break;
                }
                auto range = std::make_unique<Range>();
                range->pack = _manifest.chunks[chunk].pack;
                range->chunks.push_back(chunk);
                // A rejected chunk is fetched again on its own after a backoff based on its
                // rejection count.
                range->notBeforeMs = nowMs() + backoffMs(_rejections[chunk]);
                _queue.push_back(std::move(range));
            }
            _rejected.clear();
            if (!_fatal.empty()) {
                error = _fatal;
                abortAll();
                return false;
            }
        }
        if (_outstanding == 0)
            return true;
        // A pause drops every transfer and blocks here. On resume the stall clock restarts so the
        // pause does not count as a stall.
        if (_control.paused()) {
            abortAll();
            _failuresInARow = 0;
            _control.connectionState = 0;
            _control.waitWhilePaused();
            _lastByteMs = nowMs();
            continue;
        }
        refillRateTokens();
        bool waitingToRead = false;  // paused for a free buffer or for the bandwidth limit
        for (auto &t : _active) {
            if (t->waitingToRead) {
                t->waitingToRead = false;
                curl_easy_pause(t->easy, CURLPAUSE_CONT);  // may call onData again at once
                // Still waiting after the unpause means there is no buffer or no tokens yet, so
                // the poll below wakes after 5 ms instead of 50.
                waitingToRead = waitingToRead || t->waitingToRead;
            }
        }
        // Checked on every pass, so once a 200 has been seen, requeued and retried ranges are also
        // merged per pack.
        if (_rangesIgnored)
            mergeRangesPerPack();
        startTransfers();
        int running = 0;
        curl_multi_perform(_multi, &running);
        // Finished transfers are collected after perform; finishTransfer frees each handle and
        // requeues whatever is missing.
        while (CURLMsg *message = curl_multi_info_read(_multi, &running)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer *transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            finishTransfer(transfer, message->data.result);
        }
        adaptConnections();
        reportConnection(waitingToRead);
        // Sleeps until socket activity, a wakeup from confirm, reject, fail or the waker, or the
        // timeout.
        curl_multi_poll(_multi, nullptr, 0, waitingToRead ? 5 : 50, nullptr);
    }
}

bool Fetcher::fetchSmall(const Config &config, const std::string &token, const std::string &url,
                         size_t maxSize, JobControl &control, std::string &body, std::string &error)
{
    // Resets the connection state on every return.
    struct ConnectionFine {
        JobControl &control;
        ~ConnectionFine() { control.connectionState = 0; }
    } connectionFine{control};
    for (int attempt = 1;; ++attempt) {
        body.clear();
        // The body is cleared on each attempt, so a partial body from a failed try never mixes
        // with the next one.
        SmallBody target{&body, maxSize};
        CURL *easy = curl_easy_init();
        curl_slist *headers = makeHeaders(token.empty() ? std::string() : "Authorization: Bearer " + token);
        configureHandle(easy, config, headers);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onSmallData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &target);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgressCheckCancel);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &control);
        // The release check comes first and decides whether a player without a connection
        // may play at once, so an unreachable server is given up quickly here.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(smallConnectTimeoutSeconds));
        const CURLcode result = curl_easy_perform(easy);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        // Unreachable means no HTTP answer at all together with a connect, resolve or timeout
        // error.
        const bool unreachable = status == 0
            && (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST
                || result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_OPERATION_TIMEDOUT);
        // A stop returns false with an empty error, whatever the transfer's result.
        if (control.cancelled()) {
            error.clear();
            return false;
        }
        if (result == CURLE_OK && status == 200)
            return true;
        if (target.oversized) {
            error = "The content server sent an oversized file.";
            return false;
        }
        if (isPermanent(status)) {
            error = status == 401 || status == 403
                ? "The content server refused the login token (HTTP " + std::to_string(status) + ")."
                : "The content server has no release for this game (HTTP " + std::to_string(status) + ").";
            return false;
        }
        // With maxRetries 8, a server that keeps failing gets nine attempts; an unreachable one
        // gets two.
        if (attempt > config.maxRetries || (unreachable && attempt >= maxUnreachableAttempts)) {
            error = unreachable
                ? "Cannot reach the content server."
                : "The content server failed " + std::to_string(attempt) + " times ("
                    + describe(status, result) + ").";
            return false;
        }
        control.connectionState = attempt + 1;  // until an answer comes
        // Waits out the backoff before the next attempt, and the fetch ends if sleepFor returns
        // false.
        if (!control.sleepFor(std::chrono::milliseconds(backoffMs(attempt))))
            return false;
    }
}

} // namespace orv::dl
