#pragma once
// The worker threads of a job: they decompress, hash and write chunks, copy reusable
// chunks from files already on disk and scan files during a repair.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orv::dl {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    void submit(std::function<void()> task);
    void waitIdle();
    void stop();  // drops queued tasks and joins the threads

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    unsigned _busy = 0;
    bool _stopping = false;
};

} // namespace orv::dl
