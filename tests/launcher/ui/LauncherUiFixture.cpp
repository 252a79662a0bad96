#include "LauncherUiFixture.h"

#include "FolderCopy.h"

#include "game/LauncherManager.h"
#include "startup/QmlRegistration.h"
#include "ui/FontLoader.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

namespace {
// Windows that the controller does not open itself. open creates these directly from their QML
// file; the map is built once on first use.
const QMap<QString, QString> &windowFiles()
{
    static const QMap<QString, QString> files{
        {QStringLiteral("messageBox"), QStringLiteral("qml/components/MessageBox.qml")},
        {QStringLiteral("crashReporter"), QStringLiteral("qml/CrashReporter/CrashReporterWindow.qml")}};
    return files;
}
}

// Keys and values describe a report that is ready to be sent, and QML reads them through the
// "CrashReport" context property set in startEngine.
LauncherUiFixture::LauncherUiFixture()
{
    // What the crash reporter program publishes, for a report ready to be sent.
    _crashReport.insert(QStringLiteral("state"), QStringLiteral("ready"));
    _crashReport.insert(QStringLiteral("canSend"), true);
    _crashReport.insert(QStringLiteral("reportId"), QString());
    _crashReport.insert(QStringLiteral("refusal"), QString());
    _crashReport.insert(QStringLiteral("dumpSize"), 482133);
    _crashReport.insert(QStringLiteral("launcherVersion"), QStringLiteral("59"));
    _crashReport.insert(QStringLiteral("restartLauncher"), true);
}

LauncherUiFixture::~LauncherUiFixture()
{
    // Windows and the engine are torn down before the working folder is restored.
    stopEngine();
    // Empty when stage never got as far as changing the folder, and in that case the working
    // folder is left as it is.
    if (!_previousFolder.isEmpty())
        QDir::setCurrent(_previousFolder);
}

// Returns an empty string on success, otherwise a reason for the caller to report. Every check
// runs before the folder change, so a failure leaves the working folder untouched.
QString LauncherUiFixture::stage()
{
    const QString source = qEnvironmentVariable("ORV_SOURCE_DIR");
    const QString binary = qEnvironmentVariable("ORV_BINARY_DIR");
    if (!QFile::exists(source + QStringLiteral("/runtime/UIStyle.json")))
        return QStringLiteral("ORV_SOURCE_DIR must name the source tree");
    if (!FolderCopy::copy(source + QStringLiteral("/runtime"), _folder.path()))
        return QStringLiteral("cannot copy the runtime folder");
    // Only *.qm files are copied, and launcher_ru.qm must be present, so a build without compiled
    // translations fails here.
    if (!FolderCopy::copy(binary + QStringLiteral("/translations"), _folder.path() + QStringLiteral("/translations"), {QStringLiteral("*.qm")})
        || !QFile::exists(_folder.path() + QStringLiteral("/translations/launcher_ru.qm")))
        return QStringLiteral("no compiled translations in ORV_BINARY_DIR/translations");
    // The interface font as the launcher stages it; without it a system font stands in.
    FolderCopy::copy(QStringLiteral(ORV_INTER_FONT_DIR), _folder.path() + QStringLiteral("/fonts"), {QStringLiteral("Inter-*.otf")});
    _previousFolder = QDir::currentPath();
    QDir::setCurrent(_folder.path());
    // init is given a relative name, so it must come after setCurrent.
    UIStyleManager::instance().init(QStringLiteral("UIStyle.json"));
    registerQmlTypes();
    return QString();
}

void LauncherUiFixture::startEngine()
{
    // Calling this again first tears down the previous engine and its windows.
    stopEngine();
    _engine = std::make_unique<QQmlEngine>();
    loadFonts(_engine->rootContext());
    registerContextProperties(_engine->rootContext());
    _engine->rootContext()->setContextProperty(QStringLiteral("CrashReport"), &_crashReport);
    WindowController::instance().setEngine(_engine.get());
}

void LauncherUiFixture::stopEngine()
{
    // Order matters: windows go first, then pending deferred deletions run, so objects queued with
    // deleteLater are gone before the engine they rely on is destroyed.
    WindowController::instance().exit();
    _ownWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _engine.reset();
}

QQuickWindow *LauncherUiFixture::open(const QString &window)
{
    QQuickWindow *shown = nullptr;
    WindowController &controller = WindowController::instance();
    // A name matching no branch here and absent from windowFiles returns whatever currentWindow()
    // holds.
    if (window == QLatin1String("update"))
        controller.openUpdateWindow();
    else if (window == QLatin1String("login"))
        controller.openLoginWindow();
    else if (window == QLatin1String("main"))
        controller.openMainWindow();
    if (windowFiles().contains(window)) {
        QQmlComponent component(_engine.get(), QUrl(windowFiles().value(window)));
        // caption and text are set before the component completes; the caption is translated in
        // the "QuickMessageBox" context.
        _ownWindow.reset(component.createWithInitialProperties(
            {{QStringLiteral("caption"), QCoreApplication::translate("QuickMessageBox", "Launcher")},
             {QStringLiteral("text"), QStringLiteral("The launcher is already running. Only one copy can run at a time.")}}));
        shown = qobject_cast<QQuickWindow *>(_ownWindow.get());
        // Null when creation failed or the object is not a window: the component's errors are
        // printed, and null is returned below.
        if (!shown)
            qWarning().noquote() << component.errorString();
        else if (!shown->isVisible())
            shown->show();
    } else {
        shown = controller.currentWindow();
    }
    // Returns null if no window was found or it never became exposed within
    // qWaitForWindowExposed's default wait.
    if (!shown || !QTest::qWaitForWindowExposed(shown))
        return nullptr;
    return shown;
}

QStringList LauncherUiFixture::languageCodes()
{
    QStringList codes;
    const QVariantList languages = LauncherManager::instance().languageList().toList();
    for (const QVariant &language : languages)
        codes.append(language.toMap().value(QStringLiteral("code")).toString());
    return codes;
}

QObject *LauncherUiFixture::find(QQuickWindow *window, const QString &objectName)
{
    return window->findChild<QObject *>(objectName);
}

bool LauncherUiFixture::openPopup(QQuickWindow *window, const QString &objectName)
{
    QObject *popup = find(window, objectName);
    // Fails if the popup lacks an invokable "open". Otherwise it polls the "opened" property until
    // it is true or qWaitFor's default timeout runs out.
    return popup && QMetaObject::invokeMethod(popup, "open")
           && QTest::qWaitFor([popup] { return popup->property("opened").toBool(); });
}

QSize LauncherUiFixture::styleSize(const QString &window, const QString &which)
{
    // A missing key at any level gives an empty map and therefore a 0 by 0 size.
    const QVariantMap geometry = UIStyleManager::instance().style().toMap().value(QStringLiteral("windows")).toMap().value(window).toMap();
    if (which == QLatin1String("minimumSize"))
        return QSize(geometry.value(QStringLiteral("minimumWidth")).toInt(), geometry.value(QStringLiteral("minimumHeight")).toInt());
    // Any value of which other than "minimumSize" reads the plain width and height.
    return QSize(geometry.value(QStringLiteral("width")).toInt(), geometry.value(QStringLiteral("height")).toInt());
}
