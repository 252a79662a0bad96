#pragma once

#include <QString>

class QQmlEngine;
class QQuickWindow;

// Shows the platform layer's modal message box as a small Qt Quick window where the
// system has no native one. Under a platform without a screen (offscreen, minimal)
// the text is logged and the call returns at once, so unattended runs never wait.
class QuickMessageBox
{
public:
    static void install();
    static void show(const QString &caption, const QString &text);

    // The box's window, not yet shown, made by an engine that sees the launcher's style, fonts
    // and pictures (the box can come before the windows' engine exists); null when the
    // component gives no window.
    static QQuickWindow *create(QQmlEngine &engine, const QString &caption, const QString &text);
};
