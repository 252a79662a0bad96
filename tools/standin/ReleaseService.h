#pragma once

#include <nlohmann/json.hpp>

#include <string>

class ServiceServer;

// The release service: the latest launcher build per release stage, and its archives.
class ReleaseService
{
public:
    ReleaseService(std::string projectId, std::string releaseDir);
    // Reads the release list: {"stages": {"<stage>": {"build_number": .., "file_name": ..}}};
    // the stage "" answers every stage that has no entry of its own. An entry with a
    // "signature" is served unchanged but for its archive name, which becomes an address.
    bool load(const std::string &releasesFile, std::string &error);
    void install(ServiceServer &server);

private:
    std::string _projectId;
    std::string _releaseDir;
    nlohmann::ordered_json _stages;
};
