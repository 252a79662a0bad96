/*
 * Answers the launcher's "latest release" query from a stages object read out of a releases file,
 * and serves the release archives themselves. A query gets its stage's build, or the "" stage's
 * build when that stage is not listed. Unsigned builds are stamped with the requested stage and
 * architecture and, when their archive is present, its size and SHA-256; signed builds keep those
 * members as written. A relative file_name becomes an address on this server, or is removed when
 * the archive is absent.
 */
#include "ReleaseService.h"

#include "Hex.h"
#include "SafePath.h"
#include "ServiceServer.h"
#include "StaticFiles.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

std::string sha256Hex(const std::string &path)
{
    // The file is read in 64 KiB blocks through an OpenSSL digest context that the unique_ptr
    // frees; a file that cannot be opened, or a failed init, gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::string();
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read normally comes up short and fails the stream, but its gcount bytes must
        // still be digested or the file's tail would be lost.
        if (in.gcount() > 0)
            EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(in.gcount()));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    // For SHA-256 the length is 32 bytes, which gives 64 hex characters.
    return toHex(digest, length);
}

// Any address with a scheme is served as written (the launcher decides what it accepts).
bool isAbsoluteAddress(const std::string &text)
{
    return text.find("://") != std::string::npos;
}

} // namespace

ReleaseService::ReleaseService(std::string projectId, std::string releaseDir)
    : _projectId(std::move(projectId)), _releaseDir(std::move(releaseDir))
{
}

bool ReleaseService::load(const std::string &releasesFile, std::string &error)
{
    std::ifstream in(releasesFile);
    auto document = nlohmann::ordered_json::parse(in, nullptr, false);
    // The "" stage is required because it is the fallback for any stage the file does not list.
    if (!in || document.is_discarded() || !document.is_object() || !document.contains("stages")
        || !document["stages"].is_object() || !document["stages"].contains("")) {
        error = "cannot read " + releasesFile + " (an object with \"stages\" holding at least the stage \"\")";
        return false;
    }
    _stages = std::move(document["stages"]);
    return true;
}

void ReleaseService::install(ServiceServer &server)
{
    server.get("/projects/([^/]+)/launcher_releases/latest", [this, &server](const httplib::Request &request,
                                                                            const Fault &) {
        if (request.matches[1] != _projectId)
            return Reply::error(404, "Unknown project.");
        // With no stage parameter this is the empty string, which selects the "" stage.
        const std::string stage = request.get_param_value("stage");
        // The build is copied, so the changes below never touch _stages.
        nlohmann::ordered_json build = _stages.contains(stage) ? _stages.at(stage) : _stages.at("");
        // A signed release (written by orv-publish --launcher-release) is served as published:
        // its stage, architecture, size and hash are part of what the signature covers.
        const bool isSigned = build.contains("signature");
        if (!isSigned) {
            // For an unsigned build, the requested stage and architecture (default "x86") are
            // echoed back, replacing whatever the file held.
            build["stage"] = stage;
            build["architecture"] = request.has_param("architecture") ? request.get_param_value("architecture") : "x86";
        }
        const std::string fileName = build.value("file_name", std::string());
        if (!fileName.empty() && !isAbsoluteAddress(fileName)) {
            // Only an archive that is there is announced: a build without one (the current
            // build, which nobody downloads) answers without an address.
            const std::string path = SafePath::resolveFile(_releaseDir, fileName);
            // An empty result drops file_name, so the build is announced without an address.
            if (path.empty()) {
                build.erase("file_name");
            } else {
                // The address uses the name as given, and the /releases/(.+) route below serves it
                // from the same folder.
                build["file_name"] = server.baseUrl() + "/releases/" + fileName;
                if (!isSigned) {
                    std::error_code ec;
                    // The error_code form does not throw if the file cannot be measured at this
                    // point.
                    build["size"] = std::filesystem::file_size(path, ec);
                    build["sha256"] = sha256Hex(path);
                }
            }
        }
        return Reply::json(200, {{"build", build}});
    });

    server.get("/releases/(.+)", [this](const httplib::Request &request, const Fault &fault) {
        // Archives are served with the fault matched for this request.
        return StaticFiles::serve(request, _releaseDir, request.matches[1], fault);
    });
}
