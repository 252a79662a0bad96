#pragma once

#include "orvcore_export.h"

#include <QList>
#include <QString>

// What the extraction needs to know about one entry of a zip archive before writing anything.
struct ArchiveEntry {
    QString name;
    bool isDirectory = false;
    bool isRegularFile = true;  // false for links, devices, pipes and sockets
    bool isEncrypted = false;
    int method = 0;              // 0 stored, 8 deflated
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
};

// Decides whether an archive may be extracted at all. The same release archive serves Windows
// and Linux, so names that one of them would read differently (backslashes, drive letters,
// reserved device names, names equal but for letter case or Unicode normalisation) are
// refused everywhere, and size caps stop a zip bomb before a byte is written.
class ORVCORE_EXPORT ArchiveEntryCheck
{
public:
    static constexpr int maxEntries = 20000;
    static constexpr quint64 maxTotalSize = Q_UINT64_C(4) << 30;
    // A whole archive may expand this much; small archives get a floor below which the ratio is not looked at.
    static constexpr quint64 maxExpansionRatio = 100;
    static constexpr quint64 expansionFloor = Q_UINT64_C(1) << 20;

    // Empty when the archive may be extracted, otherwise the reason (English, for the log).
    static QString problem(const QList<ArchiveEntry> &entries, quint64 archiveSize);
    // Empty when the name may be written below the output folder, otherwise the reason.
    static QString nameProblem(const QString &name);
};
