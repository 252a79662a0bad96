#include "Startup.h"

#include "startup/CommandLine.h"
#include "startup/RunningInstance.h"

#include "selfupdate/FolderReplacement.h"
#include "services/ConfigManager.h"
#include "services/OrvCore.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include "crash/QBreakpadHandler.h"
#ifdef ORV_TEST_CRASH_TRIGGER
#include "crash/TestCrash.h"
#endif

#include "game/LauncherManager.h"
#include "game/WonderLoader.h"
#include "game/PostUpdateSteps.h"

#include "ui/FontLoader.h"
#include "ui/QuickMessageBox.h"
#include "startup/QmlRegistration.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include "platform/Console.h"
#include "platform/SecureFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QTimer>

#include "BuildConfig.h"
#include "steam/SteamApi.h"

#include <memory>

using Quillon::ConfigManager;
using Quillon::Settings;
using Quillon::UrlsManager;

int Startup::run(int argc, char *argv[])
{
    // Log lines are the launcher's own fixed texts; categories only serve filtering
    // (QT_LOGGING_RULES) and never prefix a line. QT_MESSAGE_PATTERN still wins when set.
    qSetMessagePattern(QStringLiteral("%{message}"));
    platform::setConsoleCodePage(1251);
    if (platform::prepareGraphicsBackend())
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    OrvCore::enable4kGreatLook();

    UrlsManager::instance().init(QStringLiteral("api_constants.json"));
    UIStyleManager::instance().init(QStringLiteral("UIStyle.json"));
    ConfigManager::instance().init(QStringLiteral("config.json"));

    // Qt reads its own options (plugin folders, platform) from the arguments it is given;
    // whatever follows "--" never reaches it. qtArgc outlives the application, which keeps it.
    const int ownArgumentsFrom = CommandLine::qtArgumentCount(argc, argv);
    int qtArgc = ownArgumentsFrom;
    auto application = std::make_unique<QGuiApplication>(qtArgc, argv);
    const CommandLine commandLine(QCoreApplication::arguments()
                                  + CommandLine::decodedArguments(ownArgumentsFrom, argc, argv));
    QBreakpadHandler &crashHandler = QBreakpadHandler::instance();
    crashHandler.setDumpDirectory(QStringLiteral("crashes"));

    // A second process started for an orv: address hands it to the running launcher and ends.
    // The file lives in a private folder and is replaced whole, never through a symbolic link.
    if (commandLine.isUrlHandOff()) {
        const QString tokenFile = OrvCore::tokenFilePath();
        if (tokenFile.isEmpty() || !platform::writePrivateFileNoFollow(QFile::encodeName(tokenFile).toStdString(),
                                                                       commandLine.handOffUrl().toUtf8().toStdString()))
            qWarning() << "The orv: address could not be handed to the running launcher.";
        return 0;
    }

    // The core library shows no windows: its message box is presented by the program.
    QuickMessageBox::install();
    if (!OrvCore::checkSingleInstance()) {
        // The player meant to see the launcher: the one that runs comes to the front.
        RunningInstance::call(RunningInstance::channelName());
        qDebug() << "Another instance is launched. Abort!";
        return 0;
    }

    // A self-update that was cut short (crash, kill, power loss) is undone before anything
    // else reads the launcher's files. This process may have loaded program files that were
    // just put back, so the launcher starts again from the restored ones.
    if (FolderReplacement::hasInterruptedUpdate(QDir::currentPath())
        && FolderReplacement::recover(QDir::currentPath())) {
        OrvCore::closeSingleInstanceMutex();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                                QDir::currentPath());
        return 0;
    }
    FolderReplacement::recover(QDir::currentPath());
    RunningInstance runningInstance;
    QObject::connect(&runningInstance, &RunningInstance::called, [] {
        qInfo() << "The launcher was started again: its window comes to the front.";
        WindowController::instance().move2top();
    });

    Settings &settings = Settings::instance();
    if (commandLine.hasFlag(QStringLiteral("-autolaunch"))) {
        qInfo() << "Use -autolaunch flag!";
        LauncherManager::instance().setAutolaunch(true);
    }
    if (commandLine.hasFlag(QStringLiteral("-test"))) {
        qInfo() << "Use -test flag";
        settings.setTestMode(true);
    }
    if (commandLine.hasFlag(QStringLiteral("-test-launcher"))) {
        qInfo() << "Use -test-launcher flag!";
        settings.setLauncherTestMode(true);
    }
    if (commandLine.hasFlag(QStringLiteral("--updated"))) {
        qInfo() << "Use --updated flag!";
        detectGameFolder();
        removeOldLauncher();
        migrateOldLauncherLanguage();
        killProcessesByName(QStringLiteral("launcher.exe"));
    } else {
        LauncherManager::instance().setAppLanguage(QString());
    }
    if (const std::optional<QString> version = commandLine.optionValue(QStringLiteral("-version"))) {
        qInfo() << "Use custom version:" << *version;
        settings.setCustomVersion(*version);
    }
    if (const std::optional<QString> stage = commandLine.optionValue(QStringLiteral("-stage"))) {
        qInfo() << "Use custom stage:" << *stage;
        settings.setStage(*stage);
    }
    if (commandLine.hasFlag(QStringLiteral("-log")))
        OrvCore::initFileLogging();
    if (commandLine.hasFlag(QStringLiteral("-steam_auto_login"))) {
        LauncherManager::instance().setSteamAutoLogin(true);
        qInfo() << "Init steam sdk...";
        const bool steamStarted = SteamAPI_Init();
        qInfo() << "Init result:" << steamStarted;
        if (!steamStarted)
            qInfo() << "Steam sdk isn't enabled!";
    }

    OrvCore::setCaCertificates();

    // The crash reporter opens in the language the player chose last.
    QObject::connect(&LauncherManager::instance(), &LauncherManager::emptyStringChanged, &crashHandler,
                     [&crashHandler, &settings] { crashHandler.setReporterLanguage(settings.languageCode()); });
    crashHandler.setReporterLanguage(settings.languageCode());

    auto engine = std::make_unique<QQmlApplicationEngine>();
    loadFonts(engine->rootContext());
    registerContextProperties(engine->rootContext());
    WindowController::instance().setEngine(engine.get());
    registerQmlTypes();

    qInfo() << "Current build:" << BuildConfig::buildNumber;
    // What the first window does not need waits until it is drawn, so the player sees it
    // sooner: the icon file (every size up to 256 pixels; the window takes it a moment later),
    // the downloader library (with its network transport, some twenty system libraries; it loads
    // on a thread of its own), the channel through which later starts reach this launcher, the
    // orv: address handler (three files rewritten) and the crash dumps left to send (which
    // looks through the running processes). A window that is never drawn still gets them.
    auto firstFrameWorkDone = std::make_shared<bool>(false);
    const auto afterFirstFrame = [firstFrameWorkDone, &runningInstance, &crashHandler] {
        if (*firstFrameWorkDone)
            return;
        *firstFrameWorkDone = true;
        WonderLoader::instance().loadLibrary();
        runningInstance.listen(RunningInstance::channelName());
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral("app_icon.ico")));
        OrvCore::registerURLProto();
        // Dumps still here are those whose sending failed before: they go out again. While a
        // crash reporter is open the player has not answered yet, and nothing is sent behind
        // its back.
        const QUrl crashUploadAddress(UrlsManager::instance().crashUploadUrl());
        if (!crashUploadAddress.isEmpty() && !crashHandler.isReporterRunning()) {
            crashHandler.setUploadAddress(crashUploadAddress);
            crashHandler.sendDumps();
        }
    };
    QObject::connect(&WindowController::instance(), &WindowController::firstFrameShown, application.get(), afterFirstFrame);
    QTimer::singleShot(1000, application.get(), afterFirstFrame);
    WindowController::instance().openStartWindow();
#ifdef ORV_TEST_CRASH_TRIGGER
    QTimer::singleShot(0, [] { TestCrash::crashIfRequested(); });
#endif

    const int result = QGuiApplication::exec();
    engine.reset();
    application.reset();
    return result;
}
