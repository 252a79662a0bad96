/*
 * Exposes the launcher's process-wide objects to QML by name on one context, and registers the
 * classes QML creates itself under one module URI and version. Startup calls both before the first
 * window opens.
 */
#include "startup/QmlRegistration.h"

#include "game/LauncherManager.h"
#include "game/UninstallManager.h"
#include "login/LoginHelper.h"
#include "login/SteamWorker.h"
#include "news/BannersModel.h"
#include "news/NewsReceiver.h"
#include "selfupdate/LauncherUpdater.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"
#include "ui/PictureProvider.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QQmlContext>
#include <QtQml>

namespace {
// QML files import these types as "import Quillon.com 1.0". Changing the URI or either number
// breaks every such import.
const char *const moduleUri = "Quillon.com";
const int moduleMajorVersion = 1;
const int moduleMinorVersion = 0;
}

// Each property points at a process-wide instance, so QML and C++ share one object, and the engine
// does not take ownership of it. A second call adds no second picture provider, because the engine
// check skips it once the name is registered; a context without an engine gets none.
void registerContextProperties(QQmlContext *context)
{
    // Published in this order: LauncherManager, Settings, WindowController, UninstallManager,
    // UrlsManager, UIStyleManager, ConfigManager.
    context->setContextProperty(QStringLiteral("LauncherManager"), &LauncherManager::instance());
    context->setContextProperty(QStringLiteral("Settings"), &Quillon::Settings::instance());
    context->setContextProperty(QStringLiteral("WindowController"), &WindowController::instance());
    context->setContextProperty(QStringLiteral("UninstallManager"), &UninstallManager::instance());
    context->setContextProperty(QStringLiteral("UrlsManager"), &Quillon::UrlsManager::instance());
    context->setContextProperty(QStringLiteral("UIStyleManager"), &UIStyleManager::instance());
    context->setContextProperty(QStringLiteral("ConfigManager"), &Quillon::ConfigManager::instance());
    // The news service's pictures, fetched and decoded within caps.
    if (context->engine() && !context->engine()->imageProvider(QLatin1String(PictureProvider::providerName)))
        context->engine()->addImageProvider(QLatin1String(PictureProvider::providerName), new PictureProvider);
}

// Unlike the context properties, these classes are instantiated by QML itself, once per
// declaration, under the element names given as the last argument.
void registerQmlTypes()
{
    // The module's types in their fixed order: LauncherUpdater, LoginHelper, NewsReceiver,
    // BannersModel, SteamWorker.
    qmlRegisterType<LauncherUpdater>(moduleUri, moduleMajorVersion, moduleMinorVersion, "LauncherUpdater");
    qmlRegisterType<Quillon::LoginHelper>(moduleUri, moduleMajorVersion, moduleMinorVersion, "LoginHelper");
    qmlRegisterType<Quillon::NewsReceiver>(moduleUri, moduleMajorVersion, moduleMinorVersion, "NewsReceiver");
    qmlRegisterType<BannersModel>(moduleUri, moduleMajorVersion, moduleMinorVersion, "BannersModel");

    qmlRegisterType<Quillon::SteamWorker>(moduleUri, moduleMajorVersion, moduleMinorVersion, "SteamWorker");
}
