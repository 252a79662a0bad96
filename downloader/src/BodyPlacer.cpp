/*
 * Reads what libcurl's header stream says about one answer to a range request: readHeaderLine
 * keeps the current answer's Content-Range value, and firstBytePosition turns the status and that
 * value into the pack position of the first body byte, the value BodyPlacer::begin takes.
 */
#include "BodyPlacer.h"

#include <cctype>
#include <strings.h>

namespace orv::dl {

namespace {

// Decimal digits at text[at...] into value; false when there are none or they overflow.
bool readNumber(const std::string &text, size_t &at, uint64_t &value)
{
    const size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        const uint64_t digit = uint64_t(text[at] - '0');
        // Checks value * 10 + digit <= UINT64_MAX before multiplying, so a 21-digit number fails
        // instead of wrapping.
        if (value > (UINT64_MAX - digit) / 10)
            return false;
        value = value * 10 + digit;
        ++at;
    }
    return at > start;
}

void skipSpaces(const std::string &text, size_t &at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
}

} // namespace

void BodyPlacer::readHeaderLine(const std::string &line, std::string &contentRange)
{
    // A new status line drops any Content-Range from an earlier interim answer so it is not
    // applied to the final one.
    if (line.rfind("HTTP/", 0) == 0)
        contentRange.clear();
    else if (line.size() > 14 && strncasecmp(line.c_str(), "Content-Range:", 14) == 0)
        contentRange = line.substr(14);
}

bool BodyPlacer::firstBytePosition(long status, const std::string &contentRange, uint64_t &position)
{
    if (status == 200) {
        position = 0;  // the whole pack: our bytes are taken by position, the rest skipped
        return true;
    }
    if (status != 206)
        return false;
    size_t at = 0;
    skipSpaces(contentRange, at);
    if (contentRange.compare(at, 5, "bytes") != 0)
        return false;
    at += 5;
    skipSpaces(contentRange, at);
    uint64_t start = 0;
    uint64_t end = 0;
    // For "bytes 100-199/1000" the start 100 is returned; the "/1000" total is not read, and an
    // end below the start is refused.
    if (!readNumber(contentRange, at, start) || at >= contentRange.size() || contentRange[at++] != '-'
        || !readNumber(contentRange, at, end) || end < start)
        return false;
    position = start;
    return true;
}

} // namespace orv::dl
