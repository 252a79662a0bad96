#include "StandinApp.h"

#include "AccountBook.h"
#include "ContentService.h"
#include "CrashUploadService.h"
#include "FaultControlService.h"
#include "FaultTable.h"
#include "LoginService.h"
#include "NewsCatalog.h"
#include "NewsService.h"
#include "ReleaseService.h"
#include "ServiceServer.h"
#include "ShutdownGate.h"
#include "SteamExchangeService.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

std::atomic<int> stopSignal{0};

extern "C" void onStopSignal(int signal)
{
    stopSignal = signal;
}

int fail(const std::string &message)
{
    std::cerr << "orv-standin: " << message << std::endl;
    return 1;
}

} // namespace

StandinApp::StandinApp(StandinConfig config) : _config(std::move(config))
{
}

int StandinApp::run()
{
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN); // a client that hangs up must not end the program
#endif

    FaultTable faults;
    for (const Fault &fault : _config.faults)
        faults.add(fault);
    ShutdownGate gate;
    AccountBook accounts(_config.accounts);
    const Account *steamAccount =
        _config.steamAccount.empty() ? &accounts.accounts().front() : accounts.find(_config.steamAccount);
    if (!steamAccount)
        return fail("\"steam_account\" names no configured account: " + _config.steamAccount);

    ServiceServer login("login", _config.cert, _config.key, faults, gate);
    ServiceServer web("web", std::string(), std::string(), faults, gate);
    ServiceServer steam("steam", std::string(), std::string(), faults, gate);
    if (!login.isValid())
        return fail("cannot use the TLS certificate " + _config.cert + " with the key " + _config.key);
    if (!login.bind(_config.bind, _config.loginPort))
        return fail("cannot listen on " + _config.bind + ":" + std::to_string(_config.loginPort) + " (login)");
    if (!web.bind(_config.bind, _config.webPort))
        return fail("cannot listen on " + _config.bind + ":" + std::to_string(_config.webPort) + " (web)");
    if (!steam.bind(_config.bind, _config.steamPort))
        return fail("cannot listen on " + _config.bind + ":" + std::to_string(_config.steamPort) + " (steam)");

    std::string error;
    NewsCatalog catalog;
    LoginService loginService(accounts, _config.projectId);
    ReleaseService releaseService(_config.projectId, _config.releaseDir);
    if (!catalog.load(_config.dataDir, web.baseUrl(), error) || !loginService.load(_config.dataDir, error)
        || !releaseService.load(_config.releasesFile, error))
        return fail(error);
    NewsService newsService(catalog, _config.projectId, _config.dataDir);
    CrashUploadService crashService(_config.dumpDir);
    ContentService contentService(_config.contentRoot, _config.contentToken, _config.contentAcceptsSessionTokens,
                                  accounts);
    SteamExchangeService steamService(*steamAccount);
    FaultControlService faultControl(faults);

    loginService.install(login);
    newsService.install(web);
    releaseService.install(web);
    crashService.install(web);
    contentService.install(web);
    faultControl.install(web);
    steamService.install(steam);

    login.start();
    web.start();
    steam.start();
    // The sockets listen since bind(): connections made from here on are served.
    std::cout << "orv-standin ready login=" << login.port() << " web=" << web.port() << " steam=" << steam.port()
              << std::endl;

    while (stopSignal == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.requestStop();
    login.stop();
    web.stop();
    steam.stop();
    return 0;
}
