/*
 * Converts a build's manifest and its release pointer between signed blobs and in-memory form.
 * Publishing goes toJson, compress, then sign under the label "manifest". fromSignedBlob reverses
 * this: it checks the signature, decompresses within a size bound and hands the text to fromJson.
 * fromJson validates every pack, chunk and file before returning true: paths must be relative and
 * free of . or .. parts, chunks must be consistent and name existing packs, and each file's chunks
 * must add up to its size, with per-chunk offsets computed on the way. The release pointer is a
 * smaller signed, uncompressed document naming the manifest's path, hash and size.
 */
#include "Manifest.h"

#include "Chunker.h"
#include "Compression.h"
#include "JsonInteger.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <unordered_map>

namespace orv::dl {

using nlohmann::json;

namespace {

// Upper bound on the decompressed manifest text, 512 MiB, so a small signed blob cannot expand
// without limit.
constexpr size_t maxManifestSize = 512u * 1024 * 1024;

// Text members; numbers go through JsonInteger.
template <typename T>
bool read(const json &object, const char *key, T &value)
{
    const auto it = object.find(key);
    if (it == object.end())
        return false;
    // get<T> throws on a type mismatch, such as a number where a string is expected; that mismatch
    // becomes a plain false.
    try {
        value = it->get<T>();
    } catch (const json::exception &) {
        return false;
    }
    return true;
}

} // namespace

bool Manifest::isSafePath(const std::string &path)
{
    if (path.empty() || path.size() > 4096 || path.front() == '/' || path.back() == '/')
        return false;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters, DEL, backslashes and colons are refused outright, so no separator
        // other than '/' and no drive prefix can appear.
        if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':')
            return false;
    }
    size_t start = 0;
    bool first = true;
    // The <= makes the loop also check the part after the final slash: for "a/b" the parts are "a"
    // then "b", and start ends at 4. A double slash gives an empty part and fails.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        // Only the first part is compared, so StateFolder is reserved at the top level while the
        // same name deeper down is allowed.
        if (first && part == StateFolder)
            return false;
        first = false;
        start = end + 1;
    }
    return true;
}

bool Manifest::isValidChannel(const std::string &channel)
{
    if (channel.empty() || channel.size() > 64 || channel == "." || channel == "..")
        return false;
    for (const char c : channel) {
        // The cast keeps bytes above 0x7f from reaching isalnum as negative values.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

std::string Manifest::toJson() const
{
    json chunkList = json::array();
    // Chunks go out as compact six-element arrays in the order fromJson reads them: hash, pack,
    // pack offset, stored size, raw size, compressed flag.
    for (const ChunkInfo &chunk : chunks)
        chunkList.push_back({toHex(chunk.hash), chunk.pack, chunk.packOffset, chunk.storedSize,
                             chunk.rawSize, chunk.compressed ? 1 : 0});
    json fileList = json::array();
    for (const FileEntry &file : files)
        fileList.push_back({{"path", file.path}, {"size", file.size}, {"mode", file.mode},
                            {"chunks", file.chunks}});
    const json document = {{"format", Format}, {"build", build}, {"channel", channel},
                           {"packs", packs}, {"chunks", chunkList}, {"files", fileList}};
    return document.dump();
}

bool Manifest::fromJson(const std::string &text, Manifest &manifest, std::string &error)
{
    manifest = Manifest();
    // Parsed without exceptions; bad JSON yields a discarded value, which fails the is_object
    // check below.
    const json document = json::parse(text, nullptr, false);
    int format = 0;
    if (!document.is_object() || !JsonInteger::read(document, "format", format) || format != Format
        || !JsonInteger::read(document, "build", manifest.build) || !read(document, "channel", manifest.channel)
        || !read(document, "packs", manifest.packs)) {
        error = "the manifest has an unknown format";
        return false;
    }
    for (const std::string &pack : manifest.packs) {
        if (!isSafePath(pack)) {
            error = "the manifest names an unsafe pack path";
            return false;
        }
    }
    const auto chunkList = document.find("chunks");
    const auto fileList = document.find("files");
    if (chunkList == document.end() || !chunkList->is_array() || fileList == document.end()
        || !fileList->is_array()) {
        error = "the manifest has an unknown format";
        return false;
    }
    manifest.chunks.reserve(chunkList->size());
    for (const json &entry : *chunkList) {
        ChunkInfo chunk;
        uint32_t compressed = 0;
        if (!entry.is_array() || entry.size() != 6 || !entry[0].is_string()
            || !JsonInteger::get(entry[1], chunk.pack) || !JsonInteger::get(entry[2], chunk.packOffset)
            || !JsonInteger::get(entry[3], chunk.storedSize) || !JsonInteger::get(entry[4], chunk.rawSize)
            || !JsonInteger::get(entry[5], compressed) || compressed > 1) {
            error = "the manifest has a malformed chunk entry";
            return false;
        }
        const std::string &hash = entry[0].get_ref<const std::string &>();
        chunk.compressed = compressed != 0;
        // A chunk must name an existing pack, hold 1 to Chunker::MaxSize raw bytes, and store no
        // more than the compressed bound of that size. When stored uncompressed, its stored and
        // raw sizes must be equal.
        if (!fromHex(hash, chunk.hash) || chunk.pack >= manifest.packs.size() || chunk.rawSize == 0
            || chunk.rawSize > Chunker::MaxSize || chunk.storedSize == 0
            || chunk.storedSize > Compression::compressBound(Chunker::MaxSize)
            || (!chunk.compressed && chunk.storedSize != chunk.rawSize)) {
            error = "the manifest has an invalid chunk entry";
            return false;
        }
        manifest.chunks.push_back(chunk);
    }
    std::unordered_map<std::string, bool> seen;
    manifest.files.reserve(fileList->size());
    for (const json &entry : *fileList) {
        FileEntry file;
        if (!entry.is_object() || !read(entry, "path", file.path) || !JsonInteger::read(entry, "size", file.size)
            || !JsonInteger::read(entry, "mode", file.mode) || !JsonInteger::read(entry, "chunks", file.chunks)) {
            error = "the manifest has a malformed file entry";
            return false;
        }
        if (!isSafePath(file.path)) {
            error = "the manifest names an unsafe path: " + file.path;
            return false;
        }
        // Permission bits only: a file type (a symbolic link, a device) or set-id bits are refused.
        if (file.mode & ~0777u) {
            error = "the manifest names something other than a regular file: " + file.path;
            return false;
        }
        if (!seen.emplace(file.path, true).second) {
            error = "the manifest lists a path twice: " + file.path;
            return false;
        }
        // offsets holds where each chunk starts within the file: raw sizes 100 and 50 give offsets
        // 0 and 100, and the file's size must then be 150. A chunk index may appear more than
        // once.
        uint64_t offset = 0;
        file.offsets.reserve(file.chunks.size());
        for (const uint32_t index : file.chunks) {
            if (index >= manifest.chunks.size()) {
                error = "the manifest has an invalid chunk reference";
                return false;
            }
            file.offsets.push_back(offset);
            offset += manifest.chunks[index].rawSize;
        }
        if (offset != file.size) {
            error = "the manifest's chunks do not add up to the size of " + file.path;
            return false;
        }
        manifest.files.push_back(std::move(file));
    }
    // A file and a folder of the same name cannot both exist.
    for (const FileEntry &file : manifest.files) {
        // Runs only after every path is in seen, so the order of entries does not matter: with "a"
        // and "a/b" both listed, the prefix "a" of "a/b" is found and the manifest is refused.
        for (size_t slash = file.path.find('/'); slash != std::string::npos;
             slash = file.path.find('/', slash + 1)) {
            if (seen.count(file.path.substr(0, slash))) {
                error = "the manifest uses a file as a folder: " + file.path;
                return false;
            }
        }
    }
    return true;
}

std::string Manifest::toSignedBlob(const SigningKey &key) const
{
    const std::string text = toJson();
    // Level 9 compression. The signature covers the compressed bytes, which fromSignedBlob checks
    // before decompressing.
    const std::vector<uint8_t> packed
        = Compression::compress(reinterpret_cast<const uint8_t *>(text.data()), text.size(), 9);
    return key.sign("manifest", std::string(packed.begin(), packed.end()));
}

bool Manifest::fromSignedBlob(const std::string &blob, const PublicKey &key, Manifest &manifest,
                              std::string &error)
{
    std::string payload;
    // The label must match the one toSignedBlob signs with; the release pointer uses "latest"
    // instead.
    if (!Signature::open("manifest", blob, key, payload)) {
        error = "the manifest's signature is not valid";
        return false;
    }
    std::string text;
    if (!Compression::decompressBounded(reinterpret_cast<const uint8_t *>(payload.data()), payload.size(),
                                        maxManifestSize, text)) {
        error = "the manifest cannot be decompressed";
        return false;
    }
    return fromJson(text, manifest, error);
}

const FileEntry *Manifest::find(const std::string &path) const
{
    // Linear scan over files. The first match is the only one, since fromJson refuses duplicate
    // paths.
    for (const FileEntry &file : files) {
        if (file.path == path)
            return &file;
    }
    return nullptr;
}

uint64_t Manifest::totalSize() const
{
    uint64_t total = 0;
    for (const FileEntry &file : files)
        total += file.size;
    return total;
}

std::string LatestPointer::toJson() const
{
    const json document = {{"format", Manifest::Format}, {"channel", channel}, {"build", build},
                           {"manifest", manifestPath}, {"sha256", toHex(manifestSha256)},
                           {"size", manifestSize}};
    return document.dump();
}

bool LatestPointer::fromSignedBlob(const std::string &blob, const PublicKey &key, LatestPointer &pointer,
                                   std::string &error)
{
    std::string payload;
    // Unlike the manifest, the pointer's payload is plain JSON with no decompression step.
    if (!Signature::open("latest", blob, key, payload)) {
        error = "the release pointer's signature is not valid";
        return false;
    }
    const json document = json::parse(payload, nullptr, false);
    std::string hash;
    int format = 0;
    // The manifest path is held to the same isSafePath rules as file paths, and the hash must
    // decode from hex.
    if (!document.is_object() || !JsonInteger::read(document, "format", format) || format != Manifest::Format
        || !read(document, "channel", pointer.channel) || !JsonInteger::read(document, "build", pointer.build)
        || !read(document, "manifest", pointer.manifestPath) || !read(document, "sha256", hash)
        || !JsonInteger::read(document, "size", pointer.manifestSize) || !fromHex(hash, pointer.manifestSha256)
        || !Manifest::isSafePath(pointer.manifestPath)) {
        error = "the release pointer has an unknown format";
        return false;
    }
    return true;
}

} // namespace orv::dl
