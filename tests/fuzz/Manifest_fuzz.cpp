// The manifest as it is after its signature was checked and it was decompressed.
// Oracles: an accepted manifest obeys its own rules (safe, unique paths; no file used as a
// folder; chunk references in range; chunk sizes adding up to each file's size; permission
// bits only), and writing it out and reading it back gives the same manifest.

#include "FuzzSupport.h"

#include "Chunker.h"
#include "Manifest.h"

#include <set>

using namespace orv::dl;

namespace {

void checkRules(const Manifest &manifest)
{
    std::set<std::string> paths;
    for (const FileEntry &file : manifest.files) {
        fuzz::check(Manifest::isSafePath(file.path), "a safe path");
        fuzz::check(paths.insert(file.path).second, "a path listed once");
        fuzz::check((file.mode & ~0777u) == 0, "permission bits only");
        fuzz::check(file.offsets.size() == file.chunks.size(), "one offset per chunk");
        uint64_t offset = 0;
        for (size_t i = 0; i < file.chunks.size(); ++i) {
            fuzz::check(file.chunks[i] < manifest.chunks.size(), "a chunk reference in range");
            fuzz::check(file.offsets[i] == offset, "chunks placed one after another");
            offset += manifest.chunks[file.chunks[i]].rawSize;
        }
        fuzz::check(offset == file.size, "chunk sizes add up to the file's size");
    }
    for (const std::string &path : paths) {
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            fuzz::check(!paths.count(path.substr(0, slash)), "no file used as a folder");
    }
    for (const ChunkInfo &chunk : manifest.chunks) {
        fuzz::check(chunk.pack < manifest.packs.size(), "a pack reference in range");
        fuzz::check(chunk.rawSize > 0 && chunk.rawSize <= Chunker::MaxSize, "a chunk size in range");
        fuzz::check(chunk.compressed || chunk.storedSize == chunk.rawSize, "an uncompressed chunk stored as is");
    }
    for (const std::string &pack : manifest.packs)
        fuzz::check(Manifest::isSafePath(pack), "a safe pack path");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Manifest manifest;
    std::string error;
    if (!Manifest::fromJson(std::string(reinterpret_cast<const char *>(data), size), manifest, error)) {
        fuzz::check(!error.empty(), "a refusal says why");
        return 0;
    }
    checkRules(manifest);
    const std::string written = manifest.toJson();
    Manifest again;
    fuzz::check(Manifest::fromJson(written, again, error), "a written manifest reads back");
    fuzz::check(again.toJson() == written, "the manifest survives a round trip");
    return 0;
}
