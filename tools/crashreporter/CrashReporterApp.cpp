/*
 * Starts the crash reporter: parses the command line, builds the CrashReport for the given dump,
 * loads the QML window in the chosen language and runs the event loop. run calls parseArguments
 * and then openWindow, which registers the report and the style manager before the window is
 * loaded.
 */
#include "CrashReporterApp.h"

#include "BuildConfig.h"
#include "CrashReport.h"

#include "ui/LanguageTable.h"
#include "ui/UIStyleManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTranslator>
#include <QUrl>

CrashReporterApp::Arguments CrashReporterApp::parseArguments(const QStringList &arguments)
{
    Arguments parsed;
    // Starts at 1 to skip the program name and needs a following value: a trailing option with
    // nothing after it is ignored, ++i consumes the value, and a repeated option keeps the last
    // one. Example: reporter --dump C:/app/crashes/abc --language de gives dumpPath
    // C:/app/crashes/abc and language de.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--language"))
            parsed.language = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--dump"))
            parsed.dumpPath = arguments.at(++i);
    }
    return parsed;
}

bool CrashReporterApp::openWindow(QQmlApplicationEngine &engine, CrashReport &report,
                                  const QString &applicationFolder, const QString &language)
{
    QString code = language.trimmed().toLower();
    if (code.isEmpty())
        code = LanguageTable::systemLanguageCode();
    auto *translator = new QTranslator(&engine);
    // Looks for "launcher_<code>" in the translations folder, e.g. launcher_de; when none loads,
    // the window stays untranslated.
    if (translator->load(QStringLiteral("launcher_") + code, applicationFolder + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(translator);

    auto *style = new UIStyleManager(applicationFolder, &engine);
    style->init(applicationFolder + QStringLiteral("/UIStyle.json"));
    // Context properties are set before load so the window's bindings find them as it is created.
    engine.rootContext()->setContextProperty(QStringLiteral("UIStyleManager"), style);
    engine.rootContext()->setContextProperty(QStringLiteral("CrashReport"), &report);
    engine.load(QUrl::fromLocalFile(applicationFolder + QStringLiteral("/qml/CrashReporter/CrashReporterWindow.qml")));
    // An empty root list means the QML failed to load, and run then returns 1.
    return !engine.rootObjects().isEmpty();
}

int CrashReporterApp::run(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // The report is the launcher's: the service files it under the launcher's name and version.
    QCoreApplication::setApplicationName(QStringLiteral("launcher"));
    QCoreApplication::setApplicationVersion(BuildConfig::versionText);
    const QString folder = QCoreApplication::applicationDirPath();
    QGuiApplication::setWindowIcon(QIcon(folder + QStringLiteral("/app_icon.ico")));

    const Arguments arguments = parseArguments(QCoreApplication::arguments());
    // Declared before the engine, so the engine, which holds a pointer to the report, is destroyed
    // first.
    CrashReport report(folder, arguments.dumpPath);
    QQmlApplicationEngine engine;
    if (!openWindow(engine, report, folder, arguments.language))
        return 1;
    return QGuiApplication::exec();
}
