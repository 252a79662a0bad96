/*
 * Shows, in one painted window, what the launcher passed to the game: login, whether a session
 * token came, language, window mode and the full command line. The constructor turns the arguments
 * into text lines once; paintEvent only draws them, and Escape closes the window.
 */
#include "DemoClientWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
const QString tokenOption = QStringLiteral("-Token");
const QString maskedToken = QStringLiteral("********");
}

DemoClientWindow::DemoClientWindow(const QStringList &arguments)
{
    setTitle(QStringLiteral("Orv demo client"));
    const QString login = optionValue(arguments, QStringLiteral("-Login"));
    // The token value itself is never stored, only whether one was given.
    const bool tokenGiven = !optionValue(arguments, tokenOption).isEmpty();
    // -fullscreen wins when both window options are given.
    const QString windowMode = arguments.contains(QStringLiteral("-fullscreen")) ? QStringLiteral("full screen")
        : arguments.contains(QStringLiteral("-windowed"))                        ? QStringLiteral("windowed")
                                                                                 : QStringLiteral("not given");
    const QString blank;
    _lines = QStringList {
        QStringLiteral("Orv demo game client"),
        blank,
        QStringLiteral("Login: %1").arg(login.isEmpty() ? QStringLiteral("(empty)") : login),
        QStringLiteral("Session token: %1").arg(tokenGiven ? QStringLiteral("received") : QStringLiteral("missing")),
        QStringLiteral("Language: %1").arg(optionValue(arguments, QStringLiteral("-lang"))),
        QStringLiteral("Window mode: %1").arg(windowMode),
        blank,
        QStringLiteral("Command line:"),
        displayedCommandLine(arguments),
        blank,
        QStringLiteral("Close this window (or press Escape) to end the game."),
    };
    resize(760, 360);
}

QString DemoClientWindow::displayedCommandLine(const QStringList &arguments)
{
    QStringList shown;
    for (int i = 0; i < arguments.size(); ++i) {
        // The argument right after -Token is masked wherever it appears; e.g. -Login ann -Token
        // abc shows as "-Login" "ann" "-Token" ********.
        const bool isToken = i > 0 && arguments.at(i - 1) == tokenOption;
        shown.append(isToken ? maskedToken : QLatin1Char('"') + arguments.at(i) + QLatin1Char('"'));
    }
    return shown.join(QLatin1Char(' '));
}

QString DemoClientWindow::optionValue(const QStringList &arguments, const QString &option)
{
    // indexOf finds the first occurrence; the next argument is taken even when it is another
    // option, and an option in last place gives an empty string.
    const int index = arguments.indexOf(option);
    return index >= 0 && index + 1 < arguments.size() ? arguments.at(index + 1) : QString();
}

void DemoClientWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0x1b, 0x22, 0x2c));
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(0xe8, 0xec, 0xf1));
    const int lineHeight = QFontMetrics(font).height() + 6;
    const QRect area = QRect(QPoint(0, 0), size()).adjusted(32, 32, -32, -32);
    int y = area.top();
    for (const QString &line : qAsConst(_lines)) {
        // Measured in a 1000-pixel-tall box so wrapped lines report their full height before
        // drawing.
        const QRect bounds = painter.boundingRect(QRect(area.left(), y, area.width(), 1000), Qt::TextWrapAnywhere, line);
        painter.drawText(QRect(area.left(), y, area.width(), bounds.height()), Qt::TextWrapAnywhere, line);
        // Each line advances by at least one line height, so empty lines still leave a gap.
        y += qMax(lineHeight, bounds.height() + 6);
    }
}

void DemoClientWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}
