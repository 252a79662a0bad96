// The start-up benchmark's reference: a minimal Qt Quick window with a text and a button, in a
// program that links Qt's GUI, QML and Qt Quick libraries and nothing else.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

const char *const minimalWindow = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
Window {
    visible: true
    width: 640; height: 400
    Column {
        anchors.centerIn: parent
        Text { text: "Hello" }
        Button { text: "OK" }
    }
}
)QML";

}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(minimalWindow);
    return QGuiApplication::exec();
}
