#include "StaticFiles.h"

#include "Fault.h"
#include "SafePath.h"

#include <httplib.h>

#include <algorithm>
#include <filesystem>

namespace {

struct ByteRange
{
    uint64_t first = 0;
    uint64_t last = 0;
};

enum class RangeKind { None, Satisfiable, Unsatisfiable };

bool parseNumber(const std::string &text, uint64_t &value)
{
    // Nineteen digits always fit in uint64_t, so stoull cannot overflow here.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoull(text);
    return true;
}

// One "bytes=" range. Several ranges, or a header we cannot read, count as none: the
// whole file is a correct answer to those.
RangeKind parseRange(const std::string &header, uint64_t size, ByteRange &range)
{
    const std::string unit = "bytes=";
    if (header.compare(0, unit.size(), unit) != 0 || header.find(',') != std::string::npos)
        return RangeKind::None;
    const std::string bounds = header.substr(unit.size());
    const auto dash = bounds.find('-');
    if (dash == std::string::npos)
        return RangeKind::None;
    const std::string from = bounds.substr(0, dash);
    const std::string to = bounds.substr(dash + 1);
    uint64_t a = 0;
    uint64_t b = 0;
    if (from.empty()) { // the last b bytes
        if (!parseNumber(to, b))
            return RangeKind::None;
        // A zero-byte suffix, or any suffix of an empty file, selects nothing.
        if (b == 0 || size == 0)
            return RangeKind::Unsatisfiable;
        // For size 1000, "bytes=-200" gives 800-999, and "bytes=-5000" is clamped to 0-999.
        range.first = b >= size ? 0 : size - b;
        range.last = size - 1;
        return RangeKind::Satisfiable;
    }
    if (!parseNumber(from, a))
        return RangeKind::None;
    if (to.empty())
        b = size == 0 ? 0 : size - 1;
    else if (!parseNumber(to, b) || b < a)
        return RangeKind::None;
    // For size 1000, "bytes=1000-" is unsatisfiable, while "bytes=500-5000" is clamped to 500-999.
    if (a >= size)
        return RangeKind::Unsatisfiable;
    range.first = a;
    range.last = std::min(b, size - 1);
    return RangeKind::Satisfiable;
}

} // namespace

std::string StaticFiles::contentTypeFor(const std::string &path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".png")
        return "image/png";
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".json")
        return "application/json";
    if (extension == ".html")
        return "text/html; charset=utf-8";
    if (extension == ".txt")
        return "text/plain; charset=utf-8";
    if (extension == ".zip")
        return "application/zip";
    // Any other extension, or none at all, is sent as generic binary.
    return "application/octet-stream";
}

Reply StaticFiles::serve(const httplib::Request &request, const std::string &root, const std::string &relative,
                         const Fault &fault)
{
    const std::string path = SafePath::resolveFile(root, relative);
    if (path.empty())
        return Reply::error(404, "no such file: " + relative);
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    if (error)
        return Reply::error(404, "no such file: " + relative);

    Reply reply;
    reply.contentType = contentTypeFor(path);
    reply.headers.emplace_back("Accept-Ranges", "bytes");
    ByteRange range;
    // A fault with ignoreRange makes the route answer 200 with the whole file even when Range was
    // sent.
    const RangeKind kind = (request.has_header("Range") && !fault.ignoreRange)
        ? parseRange(request.get_header_value("Range"), size, range)
        : RangeKind::None;
    if (kind == RangeKind::Unsatisfiable) {
        Reply refused = Reply::error(416, "range not satisfiable");
        refused.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        return refused;
    }
    if (kind == RangeKind::Satisfiable) {
        reply.status = 206;
        reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-"
                                       + std::to_string(range.last) + "/" + std::to_string(size));
        // The body length is inclusive of both ends: the range 800-999 reads 200 bytes from offset
        // 800.
        reply.body = BodySource::fromFile(path, range.first, range.last - range.first + 1);
    } else {
        reply.body = BodySource::fromFile(path, 0, size);
    }
    // An empty body for a non-empty file is reported as a read failure with status 500 instead of
    // an empty 200.
    if (reply.body.size() == 0 && size != 0)
        return Reply::error(500, "cannot read " + relative);
    return reply;
}
