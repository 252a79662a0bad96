#pragma once

#include <QString>

// Shows the platform layer's modal message box as a small Qt Quick window where the
// system has no native one. Under a platform without a screen (offscreen, minimal)
// the text is logged and the call returns at once, so unattended runs never wait.
class QuickMessageBox
{
public:
    static void install();
    static void show(const QString &caption, const QString &text);
};
