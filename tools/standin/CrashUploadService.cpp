/*
 * Accepts a multipart crash report posted to /crash/upload and writes the minidump part into the
 * dump folder. Beside it goes a pretty-printed JSON note with the sender's file name, product,
 * version, user agent and comments. Both files are named after a fresh crash id, which is the
 * current Unix time in seconds plus a random hex suffix. The id is then sent back to the client as
 * JSON.
 */
#include "CrashUploadService.h"

#include "AccountBook.h"
#include "ServiceServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char *const kDumpField = "upload_file_minidump";

// The sender's file name, reduced to a harmless base name for our own folder.
std::string storedName(const std::string &sent)
{
    // Only the last path component is kept, and every character other than a letter, digit, '.',
    // '-' or '_' becomes '_'; for example "../../my crash.dmp" gives "my_crash.dmp".
    std::string name = fs::path(sent).filename().string();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            c = '_';
    }
    // An empty, "." or ".." result would not name a file of its own in the folder, so it falls
    // back to "dump.dmp".
    if (name.empty() || name == "." || name == "..")
        name = "dump.dmp";
    return name;
}

} // namespace

CrashUploadService::CrashUploadService(std::string dumpDir) : _dumpDir(std::move(dumpDir))
{
}

void CrashUploadService::install(ServiceServer &server)
{
    server.post("/crash/upload", [this](const httplib::Request &request, const Fault &) {
        if (!request.is_multipart_form_data())
            return Reply::error(400, "Expected a multipart/form-data upload.");
        if (!request.has_file(kDumpField))
            return Reply::error(400, std::string("The form has no \"") + kDumpField + "\" part.");
        const httplib::MultipartFormData dump = request.get_file_value(kDumpField);
        // The application's name and version come as the form's first two, unnamed parts.
        std::vector<std::string> unnamed;
        // Parts sent without a name are stored under the empty key. Their order decides which is
        // the product (first) and which the version (second), and a missing one becomes an empty
        // string in the note.
        const auto parts = request.files.equal_range("");
        for (auto it = parts.first; it != parts.second; ++it)
            unnamed.push_back(it->second.content);

        std::error_code ec;
        // The error is left in ec: if the folder cannot be made, opening the dump below fails and
        // the request gets 500.
        fs::create_directories(_dumpDir, ec);
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        const std::string crashId = std::to_string(seconds.count()) + "-" + AccountBook::randomHex(6);
        const fs::path dumpPath = fs::path(_dumpDir) / (crashId + "-" + storedName(dump.filename));
        std::ofstream out(dumpPath, std::ios::binary);
        out.write(dump.content.data(), static_cast<std::streamsize>(dump.content.size()));
        out.close();
        // close() flushes the file, so testing the stream after it catches a failed open as well
        // as a failed write.
        if (!out)
            return Reply::error(500, "Could not store the dump.");
        const nlohmann::ordered_json note = {
            {"crash_id", crashId},
            {"file_name", dump.filename},
            {"stored_as", dumpPath.filename().string()},
            {"size", dump.content.size()},
            {"product", unnamed.size() > 0 ? unnamed[0] : std::string()},
            {"version", unnamed.size() > 1 ? unnamed[1] : std::string()},
            {"user_agent", request.get_header_value("User-Agent")},
            {"comments", request.has_file("comments") ? request.get_file_value("comments").content : std::string()},
        };
        // The note is written only after the dump is known to be stored; the note's own write
        // result does not change the 200 answer.
        std::ofstream(fs::path(_dumpDir) / (crashId + ".json")) << note.dump(2) << '\n';
        return Reply::json(200, {{"crash_id", crashId}});
    });
}
