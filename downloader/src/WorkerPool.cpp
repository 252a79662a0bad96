/*
 * Runs submitted tasks on a fixed set of threads that share one queue under one mutex; _wake
 * signals new work or stopping, and _idle signals an empty queue with no task running. waitIdle
 * returns when all submitted work is done or the pool stops; stop drops queued tasks, lets running
 * ones finish and joins the threads.
 */
#include "WorkerPool.h"

namespace orv::dl {

WorkerPool::WorkerPool(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i)
        _threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::submit(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // After stop, submissions are silently dropped.
    if (_stopping)
        return;
    _queue.push_back(std::move(task));
    _wake.notify_one();
}

void WorkerPool::waitIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    // Stopping also releases waiters, so a waiter never blocks on a pool that no longer runs
    // tasks.
    _idle.wait(lock, [this] { return (_queue.empty() && _busy == 0) || _stopping; });
}

void WorkerPool::stop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
        _wake.notify_all();
        _idle.notify_all();
    }
    for (std::thread &thread : _threads) {
        if (thread.joinable())
            thread.join();
    }
    _threads.clear();
}

void WorkerPool::run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_queue.empty() || _stopping; });
        if (_stopping)
            return;
        std::function<void()> task = std::move(_queue.front());
        _queue.pop_front();
        // The task counts as busy before the lock is released, so waitIdle cannot see an empty
        // queue while it still runs.
        ++_busy;
        lock.unlock();
        task();
        lock.lock();
        --_busy;
        if (_queue.empty() && _busy == 0)
            _idle.notify_all();
    }
}

} // namespace orv::dl
