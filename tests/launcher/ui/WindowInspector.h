#pragma once

#include <QRectF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Looks through the items a window shows the way a player (or a screen reader) meets them.
// Each check returns one line per fault, naming the item by its path of types and texts.
class WindowInspector
{
public:
    // Visible texts that are elided, or that lie outside the window, their parent, a clipping
    // ancestor or a popup they belong to. Texts in a scrolling area only have to lie in what
    // can be scrolled to.
    static QStringList clippedTexts(QQuickWindow *window);
    // Controls a player can press, type into or pick from that lie outside the window and are
    // not in a scrolling area.
    static QStringList unreachableControls(QQuickWindow *window);
    // Controls without an accessible name, or whose accessible role is not that of a control.
    static QStringList unnamedControls(QQuickWindow *window);
    // Whether a visible item is one a player acts on.
    static bool isInteractive(QQuickItem *item);
};
