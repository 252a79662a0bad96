/*
 * Keeps the faults in force behind one mutex, so control handlers and request handlers on
 * different threads can add, clear, copy and consume them. take checks faults in the order they
 * were added.
 */
#include "FaultTable.h"

void FaultTable::add(const Fault &fault)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _faults.push_back(fault);
}

void FaultTable::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _faults.clear();
}

std::vector<Fault> FaultTable::list() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _faults;
}

Fault FaultTable::take(const std::string &service, const std::string &path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (!it->service.empty() && it->service != service)
            continue;
        if (path.compare(0, it->route.size(), it->route) != 0)
            continue;
        Fault matched = *it;
        // A count of -1 is never decremented, so that fault lasts until clear(); a count of 1 is
        // erased on this use, after the copy has been taken.
        if (it->count > 0 && --it->count == 0)
            _faults.erase(it);
        return matched;
    }
    return Fault();
}
