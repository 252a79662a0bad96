// The checks of a release archive's entries before extraction. The input is a list of entry
// names, one a line. Oracles: an accepted name stays below the output folder on Linux and on
// Windows alike, and an archive is accepted only when each of its names is.

#include "FuzzSupport.h"

#include "selfupdate/ArchiveEntryCheck.h"

#include <QDir>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QList<ArchiveEntry> entries;
    bool everyNameAccepted = true;
    for (const QString &name : text.split(QLatin1Char('\n'))) {
        ArchiveEntry entry;
        entry.name = name;
        entry.isDirectory = name.endsWith(QLatin1Char('/'));
        entry.uncompressedSize = quint64(name.size());
        entry.compressedSize = quint64(name.size());
        entries.append(entry);

        if (!ArchiveEntryCheck::nameProblem(name).isEmpty()) {
            everyNameAccepted = false;
            continue;
        }
        const QString cleaned = QDir::cleanPath(name);
        fuzz::check(!QDir::isAbsolutePath(name) && !name.startsWith(QLatin1Char('/')), "an accepted name is relative");
        fuzz::check(!name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')), "no Windows separator or drive");
        fuzz::check(cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../")), "an accepted name stays inside");
    }
    if (ArchiveEntryCheck::problem(entries, quint64(size) + 1).isEmpty())
        fuzz::check(everyNameAccepted, "an archive is accepted only with every name");
    return 0;
}
