/*
 * Presents the platform layer's warning box as a Qt Quick dialog. install hands show to the
 * platform layer as its presenter. show either logs the text or builds the window with create in
 * its own engine, then blocks in a local event loop until the window hides. create prefers the
 * themed MessageBox.qml and otherwise uses the embedded QML, passing caption and text as initial
 * properties.
 */
#include "ui/QuickMessageBox.h"

#include "platform/MessageBox.h"
#include "ui/FontLoader.h"
#include "ui/UIStyleManager.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
// Used when the themed component beside the program is missing.
const char *const fallbackDialog = R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: box
    property string caption
    property string text
    signal accepted()
    title: caption
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    width: 360; height: 150
    minimumWidth: 300; minimumHeight: 120
    color: "#1d2129"
    Text {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        text: box.text; color: "#e8ecf3"; wrapMode: Text.Wrap; font.pixelSize: 14
    }
    Rectangle {
        id: okButton
        focus: true
        width: 96; height: 34; radius: 6
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        color: okArea.pressed ? "#c9401c" : "#e4572e"
        border.color: activeFocus ? "#ffffff" : "transparent"
        Text { anchors.centerIn: parent; text: "OK"; color: "white"; font.pixelSize: 14; font.bold: true }
        MouseArea { id: okArea; anchors.fill: parent; onClicked: box.accepted() }
        Keys.onReturnPressed: box.accepted()
        Keys.onEnterPressed: box.accepted()
        Keys.onEscapePressed: box.accepted()
    }
    onAccepted: close()
}
)QML";
}

void QuickMessageBox::install()
{
    platform::setMessageBoxPresenter([](const std::string &caption, const std::string &text) {
        show(QString::fromStdString(caption), QString::fromStdString(text));
    });
}

void QuickMessageBox::show(const QString &caption, const QString &text)
{
    // A plain QCoreApplication has no GUI platform, so qobject_cast gives null and the text is
    // only logged; offscreen and minimal platforms have no screen either, so the wait below would
    // never end.
    const bool hasGui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    const QString platformName = hasGui ? QGuiApplication::platformName() : QString();
    if (!hasGui || platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")) {
        qInfo().noquote() << caption + QStringLiteral(": ") + text;
        return;
    }

    // The engine lives only for this call, and the window it made is deleted before the engine
    // goes out of scope.
    QQmlEngine engine;
    QQuickWindow *window = create(engine, caption, text);
    if (!window) {
        qInfo().noquote() << caption + QStringLiteral(": ") + text;
        return;
    }
    QEventLoop loop;
    // The window hides when the dialog closes itself (the fallback does so on OK, Return, Enter or
    // Escape) or is closed from the title bar; that ends the loop, so show blocks its caller while
    // events keep flowing.
    QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop, window](bool visible) {
        if (!visible)
            loop.quit();
    });
    window->show();
    window->requestActivate();
    loop.exec();
    delete window;
}

QQuickWindow *QuickMessageBox::create(QQmlEngine &engine, const QString &caption, const QString &text)
{
    // The themed box reads its colours, pictures and fonts as the launcher's windows do.
    loadFonts(engine.rootContext());
    engine.rootContext()->setContextProperty(QStringLiteral("UIStyleManager"), &UIStyleManager::instance());
    QQmlComponent component(&engine);
    const QFileInfo themed(QStringLiteral("qml/components/MessageBox.qml"));
    if (themed.exists())
        component.loadUrl(QUrl::fromLocalFile(themed.absoluteFilePath()));
    else
        component.setData(fallbackDialog, QUrl());
    QObject *object = component.createWithInitialProperties({{QStringLiteral("caption"), caption},
                                                             {QStringLiteral("text"), text}});
    auto *window = qobject_cast<QQuickWindow *>(object);
    // A root that is not a window could not be shown, so it is deleted here and show logs the text
    // instead.
    if (!window)
        delete object;
    return window;
}
