#pragma once
// The file table of one build and where each of its chunks lies in the packs.
// On the server it is JSON, compressed with zstd and signed (kind "manifest");
// the signed "latest" pointer of a channel names the current one.

#include "Sha256.h"
#include "Signature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv::dl {

struct ChunkInfo {
    Digest hash{};          // SHA-256 of the raw bytes
    uint32_t pack = 0;      // index into Manifest::packs
    uint64_t packOffset = 0;
    uint32_t storedSize = 0;
    uint32_t rawSize = 0;
    bool compressed = false;
};

struct FileEntry {
    std::string path;               // relative, '/'-separated
    uint64_t size = 0;
    uint32_t mode = 0644;           // permission bits only
    std::vector<uint32_t> chunks;   // indices into Manifest::chunks, in file order
    std::vector<uint64_t> offsets;  // file offset of each chunk (derived, not stored)
};

struct Manifest {
    static constexpr int Format = 1;
    static constexpr const char *StateFolder = ".orv";

    uint64_t build = 0;
    std::string channel;
    std::vector<std::string> packs;  // paths relative to the content address
    std::vector<ChunkInfo> chunks;
    std::vector<FileEntry> files;

    std::string toJson() const;
    // Parses and validates (paths, sizes, indices); fills the derived offsets.
    static bool fromJson(const std::string &json, Manifest &manifest, std::string &error);

    // Signed, compressed form as stored on the server and in the game folder.
    std::string toSignedBlob(const class SigningKey &key) const;
    static bool fromSignedBlob(const std::string &blob, const PublicKey &key, Manifest &manifest,
                               std::string &error);

    // A path a manifest may name: relative, no "..", ".", empty parts, backslashes,
    // colons or control characters, and not inside the state folder.
    static bool isSafePath(const std::string &path);

    // A channel name: letters, digits, '.', '_' and '-' (it becomes part of an address).
    static bool isValidChannel(const std::string &channel);

    const FileEntry *find(const std::string &path) const;
    uint64_t totalSize() const;
};

struct LatestPointer {
    std::string channel;
    uint64_t build = 0;
    std::string manifestPath;
    Digest manifestSha256{};
    uint64_t manifestSize = 0;

    std::string toJson() const;
    static bool fromSignedBlob(const std::string &blob, const PublicKey &key, LatestPointer &pointer,
                               std::string &error);
};

} // namespace orv::dl
