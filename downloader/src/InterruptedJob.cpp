/*
 * Keeps the interrupted-job record as a text file below the state folder: a header line, then one
 * relative game path per line. record merges the new paths with those already recorded, writes the
 * result to a temporary file, syncs it, renames it over the record and syncs the state folder, so
 * a crash leaves either the old record or the new one whole. read accepts an unreadable or torn
 * record, and clear removes it and syncs the folder.
 */
#include "InterruptedJob.h"

#include "File.h"
#include "Folder.h"

#include <vector>

namespace orv::dl {

namespace {

const std::string header = "orv-interrupted 1\n";
constexpr int64_t maxRecordSize = 64 * 1024 * 1024;

std::string recordPath(const std::string &stateFolder)
{
    return stateFolder + "/" + InterruptedJob::FileName;
}

} // namespace

bool InterruptedJob::read(const Folder &game, const std::string &stateFolder, std::set<std::string> &paths)
{
    paths.clear();
    File input;
    if (!input.open(game, recordPath(stateFolder), File::Mode::Read))
        return false;
    const int64_t size = input.size();
    std::string text;
    // An empty record, one over 64 MiB or a failed size (-1) leaves text empty; it then fails the
    // header check below, and read still returns true with no paths.
    if (size > 0 && size <= maxRecordSize) {
        text.resize(size_t(size));
        if (!input.readAt(0, text.data(), text.size()))
            text.clear();
    }
    // A record that cannot be read still says that a job was interrupted; it then names
    // no file, and the next repair checks them all.
    if (text.compare(0, header.size(), header) != 0)
        return true;
    size_t start = header.size();
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;  // a torn last line
        // Blank lines add no path.
        if (end > start)
            paths.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

bool InterruptedJob::record(const Folder &game, const std::string &stateFolder, const std::set<std::string> &paths,
                            std::string &error)
{
    std::set<std::string> all;
    // The result of read is ignored: with no record, all starts empty and only the new paths are
    // written.
    read(game, stateFolder, all);
    all.insert(paths.begin(), paths.end());
    std::string text = header;
    for (const std::string &path : all)
        text += path + "\n";
    const std::string temporary = recordPath(stateFolder) + ".tmp";
    File output;
    if (!output.open(game, temporary, File::Mode::CreateReadWrite) || !output.truncate(0)
        || !output.writeAt(0, text.data(), text.size()) || !output.sync()) {
        error = "Cannot write to the game folder's state: " + File::lastError();
        return false;
    }
    output.close();
    if (!game.rename(temporary, recordPath(stateFolder)) || !game.sync(stateFolder)) {
        error = "Cannot write to the game folder's state: " + File::lastError();
        return false;
    }
    return true;
}

void InterruptedJob::clear(const Folder &game, const std::string &stateFolder)
{
    if (game.status(recordPath(stateFolder)).exists && game.removeFile(recordPath(stateFolder)))
        game.sync(stateFolder);
}

} // namespace orv::dl
