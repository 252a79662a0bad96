#pragma once

#include <QString>

// The steps of the first start after a self-update, run by start-up in this order.

// Adopts a game found in the "game" folder beside the launcher as the installed game.
void detectGameFolder();

// Deletes the previous launcher's executable left behind by the update.
void removeOldLauncher();

// Takes over the language chosen in the previous launcher and empties that launcher's settings.
void migrateOldLauncherLanguage();

// Ends other running instances of the executable `name` ("launcher.exe"; the name is matched
// in this system's form and without letter case). Only programs started from the launcher's
// own folder are ended, never the calling process.
void killProcessesByName(const QString &name);
