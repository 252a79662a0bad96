/*
 * Starts the demo client: drops the program name from the arguments and shows the window full
 * screen when -fullscreen is given.
 */
#include "DemoClientWindow.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    DemoClientWindow window(arguments);
    if (arguments.contains(QStringLiteral("-fullscreen")))
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
