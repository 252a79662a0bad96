#pragma once

#include "Reply.h"

#include <string>

namespace httplib {
struct Request;
}
struct Fault;

// Answers a GET or HEAD for a file below a folder, with single byte ranges.
class StaticFiles
{
public:
    static Reply serve(const httplib::Request &request, const std::string &root, const std::string &relative,
                       const Fault &fault);
    static std::string contentTypeFor(const std::string &path);
};
