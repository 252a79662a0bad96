#pragma once

#include "Fault.h"

#include <mutex>
#include <string>
#include <vector>

// The faults in force, shared by every server of the program; used from many threads.
class FaultTable
{
public:
    void add(const Fault &fault);
    void clear();
    std::vector<Fault> list() const;

    // The first fault whose service and route match this request, with one use counted
    // against it; an inactive Fault when none matches.
    Fault take(const std::string &service, const std::string &path);

private:
    mutable std::mutex _mutex;
    std::vector<Fault> _faults;
};
