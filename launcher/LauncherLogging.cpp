/*
 * Defines the launcher's logging categories declared in LauncherLogging.h, each under its dotted
 * category name.
 */
#include "LauncherLogging.h"

Q_LOGGING_CATEGORY(lcDownloader, "orv.game.downloader")
Q_LOGGING_CATEGORY(lcGame, "orv.game")
Q_LOGGING_CATEGORY(lcLanguage, "orv.language")
Q_LOGGING_CATEGORY(lcPostUpdate, "orv.game.postupdate")
Q_LOGGING_CATEGORY(lcUninstall, "orv.uninstall")
