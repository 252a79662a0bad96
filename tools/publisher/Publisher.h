#pragma once
// Publishes one build folder into a content folder that any static HTTP server or CDN
// can serve: new chunks go into new pack files (published files are never modified,
// so caches stay valid), then the signed manifest, then the signed "latest" pointer.

#include "Manifest.h"
#include "Signature.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv::publish {

class Publisher {
public:
    struct Options {
        std::string buildFolder;
        std::string contentFolder;
        std::string channel = "live";
        uint64_t build = 0;  // 0 = one more than the newest published build
        uint64_t packSize = 256ull * 1024 * 1024;
        int compressionLevel = 3;
    };
    struct UpdateSize {
        uint64_t fromBuild;  // 0 = fresh install
        uint64_t bytes;
    };
    struct Report {
        uint64_t build = 0;
        size_t files = 0;
        uint64_t totalBytes = 0;
        uint64_t newChunkBytes = 0;  // stored bytes appended to packs by this run
        size_t newPacks = 0;
        std::vector<UpdateSize> updates;
        std::vector<std::string> warnings;
    };

    Publisher(const Options &options, const dl::SigningKey &key);
    bool publish(Report &report, std::string &error);

private:
    bool loadEarlierBuilds(std::string &error);
    bool addFile(const std::string &relative, const std::string &absolute, bool executable, std::string &error);
    bool storeChunk(const uint8_t *data, size_t size, uint32_t &index, std::string &error);
    bool openPack(std::string &error);
    bool closePack(std::string &error);
    bool writeFileAtomically(const std::string &relative, const std::string &data, std::string &error);

    // A chunk already stored in some pack, by raw SHA-256 (hex).
    struct StoredChunk {
        std::string pack;
        dl::ChunkInfo info;
    };
    uint32_t chunkIndex(const std::string &hash);

    Options _options;
    const dl::SigningKey &_key;
    std::map<uint64_t, dl::Manifest> _earlier;  // by build number
    std::unordered_map<std::string, StoredChunk> _stored;
    std::unordered_map<std::string, uint32_t> _manifestChunks;
    std::unordered_map<std::string, uint32_t> _manifestPacks;
    dl::Manifest _manifest;
    std::ofstream _pack;
    std::string _packName;
    uint64_t _packFilled = 0;
    size_t _packCount = 0;
    uint64_t _newBytes = 0;
};

} // namespace orv::publish
