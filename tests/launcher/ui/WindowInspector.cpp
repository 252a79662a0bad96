/*
 * Inspects a shown QML window for texts that are elided or drawn outside their area, interactive
 * controls that lie out of reach, and controls without an accessible name or a control's role. All
 * three checks go through walkWindow, which visits visible items depth-first, each with the
 * rectangle it must stay inside and whether a scrolling area encloses it. Each check collects its
 * findings as strings, each one a label followed by describe's short path of the item. Results
 * reflect the items' geometry at the moment of the call.
 */
#include "WindowInspector.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <functional>

namespace {
// Anti-aliasing and rounding put a text's edge half a pixel past its box.
constexpr qreal tolerance = 1.0;

// With tolerance 1.0 and an outer left edge of 10, an inner left edge of 9.5 passes and 8.9 fails.
bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance
           && inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

QString describe(QQuickItem *item)
{
    QStringList path;
    // Stops before the root item, the one with no parent item, so the root never appears in the
    // path.
    for (QQuickItem *step = item; step && step->parentItem(); step = step->parentItem()) {
        // Only the part of the class name before the first underscore is kept, which drops any
        // suffix added after one.
        QString name = QString::fromLatin1(step->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        if (!step->objectName().isEmpty())
            name += QLatin1Char('#') + step->objectName();
        path.prepend(name);
    }
    const QString text = item->property("text").toString();
    // Keeps the last four steps at most, e.g. a path of six names shows only the last four,
    // followed by the quoted text if the item has one.
    return path.mid(qMax(0, path.size() - 4)).join(QLatin1Char('/')) + (text.isEmpty() ? QString() : QStringLiteral(" \"") + text + QLatin1Char('"'));
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where the glyphs of a Text item are drawn, in scene coordinates.
QRectF paintedRect(QQuickItem *text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal paintedWidth = text->property("paintedWidth").toReal();
    const qreal paintedHeight = text->property("paintedHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    // The free space inside the padding is split by alignment: with width 100, no padding and
    // paintedWidth 60, right alignment gives x 40 and centring gives 20.
    const qreal freeWidth = text->width() - left - right - paintedWidth;
    const qreal freeHeight = text->height() - top - bottom - paintedHeight;
    const qreal x = left + (horizontal & Qt::AlignRight ? freeWidth : horizontal & Qt::AlignHCenter ? freeWidth / 2 : 0);
    const qreal y = top + (vertical & Qt::AlignBottom ? freeHeight : vertical & Qt::AlignVCenter ? freeHeight / 2 : 0);
    return text->mapRectToScene(QRectF(x, y, paintedWidth, paintedHeight));
}

bool shown(QQuickItem *item)
{
    // Unlike walk, this also needs a nonzero size, so empty items are visited but not checked.
    return item->isVisible() && item->opacity() > 0.01 && item->width() > 0 && item->height() > 0;
}

// Walks the shown items with the area each one has to stay inside: the window, narrowed by
// clipping items and popups, widened to the whole content by a scrolling area.
void walk(QQuickItem *item, const QRectF &bounds, bool scrolling, const std::function<void(QQuickItem *, const QRectF &, bool)> &visit)
{
    // A hidden or nearly transparent item is skipped together with its whole subtree, while a
    // zero-size one is still walked because its children can overflow it.
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    visit(item, bounds, scrolling);
    QRectF childBounds = bounds;
    bool childScrolling = scrolling;
    const QRectF own = sceneRect(item);
    if (item->inherits("QQuickFlickable")) {
        QQuickItem *content = item->property("contentItem").value<QQuickItem *>();
        // The content area is at least as large as the flickable itself and starts at the content
        // item's scene origin, which moves as the view scrolls.
        const QSizeF size(qMax(item->property("contentWidth").toReal(), item->width()),
                          qMax(item->property("contentHeight").toReal(), item->height()));
        if (content)
            childBounds = QRectF(content->mapToScene(QPointF(0, 0)), size);
        // Everything below a flickable counts as scrolling, even when it has no content item and
        // the bounds stay unchanged.
        childScrolling = true;
    } else if (item->clip() || item->inherits("QQuickPopupItem")) {
        // A clipping item or a popup narrows the area its children may use to where it overlaps
        // the area it was given.
        childBounds = bounds.intersected(own);
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        walk(child, childBounds, childScrolling, visit);
}

void walkWindow(QQuickWindow *window, const std::function<void(QQuickItem *, const QRectF &, bool)> &visit)
{
    walk(window->contentItem(), QRectF(0, 0, window->width(), window->height()), false, visit);
}
}

QStringList WindowInspector::clippedTexts(QQuickWindow *window)
{
    QStringList faults;
    walkWindow(window, [&faults](QQuickItem *item, const QRectF &bounds, bool) {
        if (!item->inherits("QQuickText") || !shown(item) || item->property("text").toString().trimmed().isEmpty())
            return;
        // truncated means the text was elided or cut to fit, so it is reported without a geometry
        // check.
        if (item->property("truncated").toBool()) {
            faults.append(QStringLiteral("elided: ") + describe(item));
            return;
        }
        const QRectF painted = paintedRect(item);
        if (!inside(painted, bounds)) {
            faults.append(QStringLiteral("cut off: ") + describe(item));
            return;
        }
        // A parent that has a size of its own frames its texts; an empty one only groups them.
        QQuickItem *parent = item->parentItem();
        // Parents without a size and flickables are skipped, since a flickable's content can be
        // larger than the flickable itself.
        if (parent && parent->width() > 0 && parent->height() > 0 && !parent->inherits("QQuickFlickable")
            && !inside(painted, sceneRect(parent)))
            faults.append(QStringLiteral("outside its parent: ") + describe(item));
    });
    return faults;
}

bool WindowInspector::isInteractive(QQuickItem *item)
{
    if (!shown(item) || !item->isEnabled())
        return false;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider")
           || item->inherits("QQuickSpinBox")
           // A focus scope hands its focus to a control inside, which is checked on its own.
           || (item->activeFocusOnTab() && !item->inherits("QQuickFocusScope"));
}

QStringList WindowInspector::unreachableControls(QQuickWindow *window)
{
    QStringList faults;
    walkWindow(window, [&faults](QQuickItem *item, const QRectF &bounds, bool scrolling) {
        if (!isInteractive(item))
            return;
        // Outside a scrolling area only the whole window counts, so a control that a clipping
        // parent hides but that still lies within the window is not reported here.
        const QRectF window = scrolling ? bounds : QRectF(QPointF(0, 0), item->window()->size());
        if (!inside(sceneRect(item), window))
            faults.append(QStringLiteral("out of reach: ") + describe(item));
    });
    return faults;
}

QStringList WindowInspector::unnamedControls(QQuickWindow *window)
{
    // Accessible roles that count as a control's; any other role on an interactive item is
    // reported.
    static const QSet<QAccessible::Role> controlRoles{
        QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::Link, QAccessible::Slider, QAccessible::SpinBox,
        QAccessible::PageTab, QAccessible::MenuItem, QAccessible::ListItem, QAccessible::ButtonMenu};
    QStringList faults;
    walkWindow(window, [&faults](QQuickItem *item, const QRectF &, bool) {
        if (!isInteractive(item))
            return;
        // Without an accessibility interface the item can have neither a name nor a role, so it is
        // reported on its own.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        if (!accessible) {
            faults.append(QStringLiteral("not accessible: ") + describe(item));
            return;
        }
        if (accessible->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(QStringLiteral("no accessible name: ") + describe(item));
        else if (!controlRoles.contains(accessible->role()))
            faults.append(QStringLiteral("role %1 is not a control's: ").arg(int(accessible->role())) + describe(item));
    });
    return faults;
}
