/*
 * Publishes a build folder as content-addressed chunks. loadEarlierBuilds first verifies every
 * stored manifest with the key's public key and indexes their chunks by SHA-256, so any chunk
 * already in a pack can be reused. addFile then cuts each file with the Chunker, and storeChunk
 * appends only unseen chunks, compressed when that pays, to packs named after the new build.
 * chunkIndex builds the manifest's own chunk and pack tables as chunks are referenced. publish
 * finally signs the manifest, checks that it reads back, and writes it and the channel pointer;
 * all of this lives in members, so a Publisher holds the state of one run.
 */
#include "Publisher.h"

#include "Chunker.h"
#include "Compression.h"
#include "Sha256.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace orv::publish {

namespace {

// Bytes read per refill in addFile; its buffer holds this plus one maximal chunk.
constexpr size_t readBlock = 8 * 1024 * 1024;

bool readWhole(const fs::path &path, std::string &data)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return false;
    std::ostringstream text;
    text << stream.rdbuf();
    data = text.str();
    return true;
}

} // namespace

Publisher::Publisher(const Options &options, const dl::SigningKey &key)
    : _options(options)
    , _key(key)
{
}

// A missing manifests folder means a first publish and is not an error. Any manifest that fails to
// read or verify with this key stops the whole run. When a hash appears in several earlier builds,
// emplace keeps the pack of the first manifest met.
bool Publisher::loadEarlierBuilds(std::string &error)
{
    const fs::path folder = fs::path(_options.contentFolder) / "manifests";
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored))
        return true;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".manifest")
            continue;
        std::string blob;
        dl::Manifest manifest;
        if (!readWhole(entry.path(), blob)
            || !dl::Manifest::fromSignedBlob(blob, _key.publicKey(), manifest, error)) {
            error = "cannot read the earlier build " + entry.path().string() + " with this key: " + error;
            return false;
        }
        // chunk.pack indexes that manifest's own pack list, so it is turned into the pack's name
        // here.
        for (const dl::ChunkInfo &chunk : manifest.chunks)
            _stored.emplace(dl::toHex(chunk.hash), StoredChunk{manifest.packs[chunk.pack], chunk});
        _earlier.emplace(manifest.build, std::move(manifest));
    }
    return true;
}

bool Publisher::openPack(std::string &error)
{
    // Pack names carry the build, so a new build never rewrites a published pack.
    _packName = "packs/" + std::to_string(_manifest.build) + "-" + std::to_string(++_packCount) + ".pack";
    const fs::path path = fs::path(_options.contentFolder) / _packName;
    fs::create_directories(path.parent_path());
    _pack.open(path, std::ios::binary | std::ios::trunc);
    _packFilled = 0;
    if (!_pack) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool Publisher::closePack(std::string &error)
{
    // A closed stream counts as success, so storeChunk can call this before its first pack is
    // open.
    if (!_pack.is_open())
        return true;
    _pack.close();
    // Pack writes are not checked chunk by chunk; a failed write shows up here through the
    // stream's fail state.
    if (_pack.fail()) {
        error = "cannot write " + _packName;
        return false;
    }
    return true;
}

// Precondition: hash is already in _stored. Returns the chunk's position in _manifest.chunks,
// adding it only once per manifest even when several files share it. Each pack gets a
// manifest-local index in the order it is first referenced, and that index replaces
// stored.info.pack.
uint32_t Publisher::chunkIndex(const std::string &hash)
{
    const auto known = _manifestChunks.find(hash);
    if (known != _manifestChunks.end())
        return known->second;
    const StoredChunk &stored = _stored.at(hash);
    auto pack = _manifestPacks.find(stored.pack);
    if (pack == _manifestPacks.end()) {
        pack = _manifestPacks.emplace(stored.pack, uint32_t(_manifest.packs.size())).first;
        _manifest.packs.push_back(stored.pack);
    }
    dl::ChunkInfo info = stored.info;
    info.pack = pack->second;
    _manifest.chunks.push_back(info);
    const auto index = uint32_t(_manifest.chunks.size() - 1);
    _manifestChunks.emplace(hash, index);
    return index;
}

bool Publisher::storeChunk(const uint8_t *data, size_t size, uint32_t &index, std::string &error)
{
    const dl::Digest digest = dl::sha256(data, size);
    const std::string hash = dl::toHex(digest);
    // Chunks known from earlier builds, or from earlier in this run, are only referenced and never
    // written again.
    if (!_stored.count(hash)) {
        // Stored compressed only when that saves at least 3%.
        const std::vector<uint8_t> packed
            = dl::Compression::compressIfWorthIt(data, size, _options.compressionLevel, 3);
        // An empty result from compressIfWorthIt means the raw bytes are stored.
        const uint8_t *bytes = packed.empty() ? data : packed.data();
        const size_t storedSize = packed.empty() ? size : packed.size();
        // Rolls over when the chunk would push the pack past packSize. With a 256 MiB limit and
        // 255.9 MiB filled, a 200 KiB chunk opens the next pack; a chunk larger than packSize
        // still goes whole into a fresh pack.
        if ((!_pack.is_open() || _packFilled + storedSize > _options.packSize)
            && (!closePack(error) || !openPack(error)))
            return false;
        _pack.write(reinterpret_cast<const char *>(bytes), std::streamsize(storedSize));
        dl::ChunkInfo info;
        info.hash = digest;
        // The offset is taken before _packFilled grows, so it points at the chunk's first stored
        // byte.
        info.packOffset = _packFilled;
        info.storedSize = uint32_t(storedSize);
        info.rawSize = uint32_t(size);
        info.compressed = !packed.empty();
        _stored.emplace(hash, StoredChunk{_packName, info});
        _packFilled += storedSize;
        _newBytes += storedSize;
    }
    index = chunkIndex(hash);
    return true;
}

// Refills the buffer whenever fewer than Chunker::MaxSize bytes remain and the file is not
// exhausted. Since filled is then below MaxSize, a readBlock read always fits. An empty file ends
// after one read with no chunks and size 0, and is still listed.
bool Publisher::addFile(const std::string &relative, const std::string &absolute, bool executable,
                        std::string &error)
{
    std::ifstream input(absolute, std::ios::binary);
    if (!input) {
        error = "cannot read " + absolute;
        return false;
    }
    dl::FileEntry file;
    file.path = relative;
    // Octal modes; only the executable choice is carried over from the file.
    file.mode = executable ? 0755 : 0644;
    std::vector<uint8_t> buffer(readBlock + dl::Chunker::MaxSize);
    size_t filled = 0;
    bool atEnd = false;
    while (!atEnd || filled > 0) {
        if (!atEnd && filled < dl::Chunker::MaxSize) {
            input.read(reinterpret_cast<char *>(buffer.data() + filled), std::streamsize(readBlock));
            filled += size_t(input.gcount());
            atEnd = input.eof();
            if (input.bad()) {
                error = "cannot read " + absolute;
                return false;
            }
            continue;
        }
        size_t start = 0;
        // Cut while a whole maximal chunk is buffered (or the file's end is).
        while (filled - start >= dl::Chunker::MaxSize || (atEnd && start < filled)) {
            // cut gets every buffered byte from start on; before the file's end that is always at
            // least MaxSize bytes.
            const size_t length = dl::Chunker::cut(buffer.data() + start, filled - start);
            uint32_t index = 0;
            if (!storeChunk(buffer.data() + start, length, index, error))
                return false;
            file.chunks.push_back(index);
            file.size += length;
            start += length;
        }
        // The uncut tail, shorter than MaxSize, moves to the front for the next refill.
        std::copy(buffer.begin() + long(start), buffer.begin() + long(filled), buffer.begin());
        filled -= start;
    }
    _manifest.files.push_back(std::move(file));
    return true;
}

// Writes a .tmp sibling and then renames it over the target, so a reader sees either the old file
// or the complete new one.
bool Publisher::writeFileAtomically(const std::string &relative, const std::string &data, std::string &error)
{
    const fs::path path = fs::path(_options.contentFolder) / relative;
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directories(path.parent_path());
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(data.data(), std::streamsize(data.size()));
        output.close();
        if (output.fail()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code code;
    fs::rename(temporary, path, code);
    if (code) {
        error = "cannot write " + path.string() + ": " + code.message();
        return false;
    }
    return true;
}

// Order matters: packs are closed before the manifest is written, and the manifest is written
// before the channel's latest pointer. A pointer therefore never names a manifest or chunk that is
// not yet on disk.
bool Publisher::publish(Report &report, std::string &error)
{
    std::error_code code;
    if (!fs::is_directory(_options.buildFolder, code)) {
        error = "the build folder " + _options.buildFolder + " does not exist";
        return false;
    }
    if (!dl::Manifest::isValidChannel(_options.channel)) {
        error = "the channel name \"" + _options.channel + "\" may hold only letters, digits, '.', '_' and '-'";
        return false;
    }
    if (!loadEarlierBuilds(error))
        return false;
    // newest counts only this channel, but build numbers must be unique across all channels,
    // because manifests are stored as manifests/<build>.manifest.
    uint64_t newest = 0;
    for (const auto &[build, manifest] : _earlier) {
        if (manifest.channel == _options.channel)
            newest = std::max(newest, build);
    }
    _manifest.build = _options.build ? _options.build : newest + 1;
    _manifest.channel = _options.channel;
    // Example: with live at 12 and beta at 13, a default publish to live picks 13 and is refused
    // because build 13 already exists.
    if (_manifest.build <= newest || _earlier.count(_manifest.build)) {
        error = "build " + std::to_string(_manifest.build) + " is not newer than the published build "
            + std::to_string(newest);
        return false;
    }

    // Sorted walk, so the same folder always gives the same manifest.
    std::vector<fs::path> entries;
    for (auto it = fs::recursive_directory_iterator(_options.buildFolder); it != fs::recursive_directory_iterator();
         ++it) {
        // A linked directory is not descended into. Entries that are neither links nor regular
        // files are passed over without a warning.
        if (it->is_symlink()) {
            report.warnings.push_back("skipped the symbolic link " + it->path().string());
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file())
            entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path &entry : entries) {
        const std::string relative = fs::relative(entry, _options.buildFolder).generic_string();
        if (!dl::Manifest::isSafePath(relative)) {
            report.warnings.push_back("skipped " + relative + " (a name the launcher refuses)");
            continue;
        }
        const fs::perms permissions = fs::status(entry).permissions();
        // Only the owner's execute bit decides the stored mode.
        const bool executable = (permissions & fs::perms::owner_exec) != fs::perms::none;
        if (!addFile(relative, entry.string(), executable, error))
            return false;
    }
    if (!closePack(error))
        return false;

    // Round-trip through the reader so a publisher bug can never ship an unreadable build.
    const std::string blob = _manifest.toSignedBlob(_key);
    dl::Manifest check;
    if (!dl::Manifest::fromSignedBlob(blob, _key.publicKey(), check, error)) {
        error = "the new manifest does not read back: " + error;
        return false;
    }
    const std::string manifestPath = "manifests/" + std::to_string(_manifest.build) + ".manifest";
    if (!writeFileAtomically(manifestPath, blob, error))
        return false;
    dl::LatestPointer pointer;
    pointer.channel = _options.channel;
    pointer.build = _manifest.build;
    pointer.manifestPath = manifestPath;
    // The pointer carries the manifest's hash and size, tying it to this exact signed blob.
    pointer.manifestSha256 = dl::sha256(blob.data(), blob.size());
    pointer.manifestSize = blob.size();
    if (!writeFileAtomically("channels/" + _options.channel + "/latest", _key.sign("latest", pointer.toJson()),
                             error))
        return false;

    report.build = _manifest.build;
    report.files = _manifest.files.size();
    report.totalBytes = _manifest.totalSize();
    report.newChunkBytes = _newBytes;
    report.newPacks = _packCount;
    // What a player on each earlier build downloads: the stored bytes of the chunks it lacks.
    const auto updateSize = [this](const std::set<std::string> &have) {
        uint64_t bytes = 0;
        for (const dl::ChunkInfo &chunk : _manifest.chunks) {
            if (!have.count(dl::toHex(chunk.hash)))
                bytes += chunk.storedSize;
        }
        return bytes;
    };
    // A fresh install has an empty set and so downloads every stored byte.
    report.updates.push_back({0, updateSize({})});
    // Only earlier builds of the same channel get an update line.
    for (const auto &[build, manifest] : _earlier) {
        if (manifest.channel != _options.channel)
            continue;
        std::set<std::string> have;
        for (const dl::ChunkInfo &chunk : manifest.chunks)
            have.insert(dl::toHex(chunk.hash));
        report.updates.push_back({build, updateSize(have)});
    }
    return true;
}

} // namespace orv::publish
