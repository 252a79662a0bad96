#pragma once

#include "services/CoreLogging.h"

#include <QString>

class QUrl;


namespace Quillon {

// The part of an address that is safe to log: scheme, host and port. One-time login
// addresses carry their secret in the path or query, which never reaches the log.
QString loggableOrigin(const QUrl &address);

// A network error text with the request's address cut down to its origin (Qt names the
// whole address in the text of an HTTP error).
QString loggableError(const QString &errorText, const QUrl &address);

}
