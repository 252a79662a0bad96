#pragma once

#include <QLoggingCategory>

// Every logging category of the core library, in one place. Categories serve filtering
// (QT_LOGGING_RULES="orv.news.debug=false"); the lines themselves are the launcher's own texts.
Q_DECLARE_LOGGING_CATEGORY(lcCertificate)
Q_DECLARE_LOGGING_CATEGORY(lcLogin)
Q_DECLARE_LOGGING_CATEGORY(lcNews)
Q_DECLARE_LOGGING_CATEGORY(lcSelfUpdate)
