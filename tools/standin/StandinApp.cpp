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

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

// Only the signal handler writes this, with a single store; the main loop polls it.
std::atomic<int> stopSignal{0};

extern "C" void onStopSignal(int signal)
{
    stopSignal = signal;
}

// The launcher's endpoint file for these services: the address templates with the
// project and language markers the launcher fills in, and the web links it opens.
nlohmann::ordered_json apiConstants(const std::string &projectId, const std::string &login, const std::string &web)
{
    // The %1 and %2 markers stay literal for the launcher to fill in. The redirect_url values are
    // already percent-encoded.
    return {
        {"project_id", projectId},
        {"launcher_update_url", web + "/projects/%1/launcher_releases/latest"},
        {"social_network_list_url", login + "/api/social/login_urls?projectId=%1&redirect_url=orv%3a%2f%2f&locale=en_XX"},
        {"login_url", login + "/api/proxy/login?projectId=%1&redirect_url=orv%3a%2f%2f"},
        {"banner_news_url", web + "/projects/%1/banner_news?locale=%2"},
        {"list_news_url", web + "/projects/%1/news?limit=50&locale=%2"},
        {"ads_banners_url", web + "/projects/%1/banner_groups?locale=%2"},
        {"link_home", web + "/site/home"},
        {"link_faq", web + "/site/faq"},
        {"link_forums", web + "/site/forums"},
        {"link_restore_pass", web + "/site/restore-password"},
        {"link_create_acc", web + "/site/create-account"},
        {"link_support", web + "/site/support"},
        {"link_community", web + "/site/community"},
        {"crash_upload_url", web + "/crash/upload"},
    };
}

// Returns 1 so that callers can end run() with `return fail(...)` as the exit code.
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
    // Without a configured steam_account the first account answers. front() needs a non-empty
    // list, and complete() refuses an empty one.
    const Account *steamAccount =
        _config.steamAccount.empty() ? &accounts.accounts().front() : accounts.find(_config.steamAccount);
    if (!steamAccount)
        return fail("\"steam_account\" names no configured account: " + _config.steamAccount);

    ServiceServer login("login", _config.cert, _config.key, faults, gate);
    ServiceServer web("web", std::string(), std::string(), faults, gate);
    ServiceServer steam("steam", std::string(), std::string(), faults, gate);
    // Only the login server uses TLS, so only it can be invalid because of an unusable certificate
    // or key.
    if (!login.isValid())
        return fail("cannot use the TLS certificate " + _config.cert + " with the key " + _config.key);
    // Binding comes before loading, so ports chosen through 0 are known by the time web.baseUrl()
    // goes to the news catalog and the endpoint file.
    for (const auto &[server, port] : {std::pair<ServiceServer *, int>(&login, _config.loginPort),
                                       std::pair<ServiceServer *, int>(&web, _config.webPort),
                                       std::pair<ServiceServer *, int>(&steam, _config.steamPort)}) {
        if (!server->bind(_config.bind, port))
            return fail("cannot listen on " + _config.bind + ":" + std::to_string(port) + " (" + server->name() + ")");
    }

    std::string error;
    NewsCatalog catalog;
    LoginService loginService(accounts, _config.projectId);
    ReleaseService releaseService(_config.projectId, _config.releaseDir);
    // The loads short-circuit: the first failure leaves its message in error, and the later loads
    // are skipped.
    if (!catalog.load(_config.dataDir, web.baseUrl(), error) || !loginService.load(_config.dataDir, error)
        || !releaseService.load(_config.releasesFile, error))
        return fail(error);
    NewsService newsService(catalog, _config.projectId, _config.dataDir);
    CrashUploadService crashService(_config.dumpDir);
    ContentService contentService(_config.contentRoot, _config.contentToken, _config.contentAcceptsSessionTokens,
                                  accounts);
    SteamExchangeService steamService(*steamAccount);
    FaultControlService faultControl(faults);

    // All routes go in before start(), so no running server answers without them.
    loginService.install(login);
    newsService.install(web);
    releaseService.install(web);
    crashService.install(web);
    contentService.install(web);
    faultControl.install(web);
    steamService.install(steam);

    if (!_config.apiConstantsFile.empty()) {
        std::ofstream out(_config.apiConstantsFile);
        out << apiConstants(_config.projectId, login.baseUrl(), web.baseUrl()).dump(4) << '\n';
        // The explicit close flushes the file, so a write failure shows in the stream state
        // checked next.
        out.close();
        if (!out)
            return fail("cannot write " + _config.apiConstantsFile);
    }

    login.start();
    web.start();
    steam.start();
    // The sockets listen since bind(): connections made from here on are served.
    std::cout << "orv-standin ready login=" << login.port() << " web=" << web.port() << " steam=" << steam.port()
              << std::endl;

    // A 50 ms poll keeps the reaction to a signal short without a busy loop.
    while (stopSignal == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The gate opens before the servers stop, so a handler sleeping in an injected delay returns
    // at once instead of holding up the thread join in stop().
    gate.requestStop();
    login.stop();
    web.stop();
    steam.stop();
    return 0;
}
