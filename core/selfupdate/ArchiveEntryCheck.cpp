/*
 * Decides whether a zip archive's entries may be extracted. nameProblem checks one name against
 * rules that must hold on Windows as well as POSIX systems, and problem walks all entries,
 * applying nameProblem, the entry-kind, encryption and method checks, duplicate detection after
 * case folding, and the count, size and expansion caps. Both return an empty string to accept,
 * otherwise the first reason found.
 */
#include "ArchiveEntryCheck.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool isReservedWindowsName(const QString &component)
{
    // Windows maps these to devices whatever the extension ("nul.txt" is NUL too).
    static const QRegularExpression reserved(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(component).hasMatch();
}

}

QString ArchiveEntryCheck::nameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("an entry without a name");
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("a backslash in the name");
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("an absolute name");
    // A drive prefix such as "C:" is caught before the general colon rule only to give a clearer
    // reason; both refuse.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return QStringLiteral("a drive letter");
    if (name.contains(QLatin1Char(':')))
        return QStringLiteral("a colon in the name");
    for (const QChar c : name) {
        // Control characters below 0x20, NUL and newline among them, are refused along with the
        // reserved punctuation.
        if (c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"')
            || c == QLatin1Char('|') || c == QLatin1Char('?') || c == QLatin1Char('*'))
            return QStringLiteral("a character that Windows does not allow in names");
    }
    QString path = name;
    // One trailing slash marks a directory entry and is dropped; a second one leaves an empty
    // component, refused below. Example: "a/" gives ["a"], "a//" gives ["a", ""].
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList components = path.split(QLatin1Char('/'));
    for (const QString &component : components) {
        if (component.isEmpty() || component == QLatin1String("."))
            return QStringLiteral("an empty or \".\" component");
        if (component == QLatin1String(".."))
            return QStringLiteral("a \"..\" component");
        // Windows drops trailing dots and spaces, so "a." and "a" would name one file there.
        if (component.endsWith(QLatin1Char('.')) || component.endsWith(QLatin1Char(' ')))
            return QStringLiteral("a component ending in a dot or a space");
        if (isReservedWindowsName(component))
            return QStringLiteral("a reserved Windows device name");
    }
    return QString();
}

QString ArchiveEntryCheck::problem(const QList<ArchiveEntry> &entries, quint64 archiveSize)
{
    // The count is checked before the loop, so a huge archive is refused without reading any name.
    if (entries.size() > maxEntries)
        return QStringLiteral("more than %1 entries").arg(maxEntries);
    QSet<QString> seen;
    quint64 total = 0;
    for (const ArchiveEntry &entry : entries) {
        const QString reason = nameProblem(entry.name);
        if (!reason.isEmpty())
            return QStringLiteral("entry %1: %2").arg(entry.name, reason);
        if (!entry.isDirectory && !entry.isRegularFile)
            return QStringLiteral("entry %1: a link or special file").arg(entry.name);
        if (entry.isEncrypted)
            return QStringLiteral("entry %1: encrypted").arg(entry.name);
        // Directories are exempt from the method check since they carry no data.
        if (!entry.isDirectory && entry.method != 0 && entry.method != 8)
            return QStringLiteral("entry %1: unknown compression method %2").arg(entry.name).arg(entry.method);
        // Windows and macOS folders ignore letter case and normalisation: two such entries
        // would land in one file there.
        QString key = entry.name.normalized(QString::NormalizationForm_C).toCaseFolded();
        // The trailing slash is dropped from the key, so a directory "a/" and a file "a" count as
        // the same name.
        if (key.endsWith(QLatin1Char('/')))
            key.chop(1);
        if (seen.contains(key))
            return QStringLiteral("entry %1: a second entry of the same name").arg(entry.name);
        seen.insert(key);
        total += entry.uncompressedSize;
        // The cap is checked after each addition, so the loop stops at the first entry that
        // crosses it.
        if (total > maxTotalSize)
            return QStringLiteral("more than %1 bytes in all").arg(maxTotalSize);
    }
    // Uses the sizes reported in the headers against the archive's size, with a size of 0 treated
    // as 1. Example: 200 MiB from a 1 MiB archive is a ratio of 200 and is refused; integer
    // division means 100.9 passes, and a total of 1 MiB or less is never ratio-checked.
    if (total > expansionFloor && total / qMax<quint64>(archiveSize, 1) > maxExpansionRatio)
        return QStringLiteral("expands more than %1 times").arg(maxExpansionRatio);
    return QString();
}
