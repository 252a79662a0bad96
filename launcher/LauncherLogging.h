#pragma once

#include <QLoggingCategory>

// Every logging category of the launcher program, in one place (the core library's are in
// core/services/CoreLogging.h).
Q_DECLARE_LOGGING_CATEGORY(lcDownloader)
Q_DECLARE_LOGGING_CATEGORY(lcGame)
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
Q_DECLARE_LOGGING_CATEGORY(lcPostUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcUninstall)
