#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QString>

// Small file helpers for the program and its tools.
class ORVCORE_EXPORT Utils
{
public:
    static QString getGamePath();
    static QByteArray readFile(QString path);
};
