#pragma once

#include <QString>
#include <QStringList>

namespace FolderCopy {
// Copies the files below `from` (those matching `nameFilters`, all when empty) to the same
// places below `to`, creating folders as needed; false on the first file that fails.
bool copy(const QString &from, const QString &to, const QStringList &nameFilters = {});
}
