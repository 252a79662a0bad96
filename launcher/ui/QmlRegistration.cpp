/*
 * Makes the launcher's process-wide objects reachable from QML by fixed names through a context,
 * and registers C++ classes that QML files create themselves after importing the module at version
 * 1.0. A context property shares one object with every file loaded under that context, while a
 * registered type gives each QML declaration its own new object.
 */
#include "ui/QmlRegistration.h"

#include "game/LauncherManager.h"
#include "login/LoginHelper.h"
#include "login/SteamWorker.h"
#include "selfupdate/LauncherUpdater.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QQmlContext>
#include <QtQml>

namespace {
const char *const moduleUri = "Quillon.com";
const int moduleMajorVersion = 1;
const int moduleMinorVersion = 0;
}

// Each name is bound to the address that instance() returns; setContextProperty takes no
// ownership, so these objects must outlive the QML that uses them.
void registerContextProperties(QQmlContext *context)
{
    // Published in this order: LauncherManager, Settings, WindowController, UninstallManager,
    // UrlsManager, UIStyleManager, ConfigManager.
    context->setContextProperty(QStringLiteral("LauncherManager"), &LauncherManager::instance());
    context->setContextProperty(QStringLiteral("Settings"), &Quillon::Settings::instance());
    context->setContextProperty(QStringLiteral("WindowController"), &WindowController::instance());
    context->setContextProperty(QStringLiteral("UrlsManager"), &Quillon::UrlsManager::instance());
    context->setContextProperty(QStringLiteral("UIStyleManager"), &UIStyleManager::instance());
    context->setContextProperty(QStringLiteral("ConfigManager"), &Quillon::ConfigManager::instance());
}

void registerQmlTypes()
{
    // In this order: LauncherUpdater, LoginHelper, NewsReceiver, BannersModel, SteamWorker.
    qmlRegisterType<LauncherUpdater>(moduleUri, moduleMajorVersion, moduleMinorVersion, "LauncherUpdater");
    qmlRegisterType<Quillon::LoginHelper>(moduleUri, moduleMajorVersion, moduleMinorVersion, "LoginHelper");

    qmlRegisterType<Quillon::SteamWorker>(moduleUri, moduleMajorVersion, moduleMinorVersion, "SteamWorker");
}
