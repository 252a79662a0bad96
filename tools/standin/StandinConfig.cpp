/*
 * Reads the JSON configuration file into StandinConfig, then completes it. load() parses the file
 * and reads each known key, stopping at the first bad field with a message in error. readPort
 * leaves a value unchanged when its key is absent, and readPath does the same when the path text
 * is empty. complete() runs afterwards: it checks that bind is loopback and that project_id is
 * set. It also derives the release paths from dataDir and reads accounts from
 * dataDir/accounts.json when the file gave none.
 */
#include "StandinConfig.h"

#include "JsonFields.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool readJsonFile(const std::string &path, nlohmann::ordered_json &document, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // With exceptions turned off, malformed input comes back as a discarded value instead of
    // throwing, and that becomes an error message.
    document = nlohmann::ordered_json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        error = path + " is not valid JSON";
        return false;
    }
    return true;
}

bool readPath(const nlohmann::ordered_json &object, const char *key, const fs::path &base, std::string &value,
              std::string &error)
{
    std::string text;
    if (!JsonFields::read(object, key, text, error))
        return false;
    // Relative text is joined to the configuration file's folder and normalized. With the file at
    // /etc/s/conf.json, "data" becomes /etc/s/data and "../x" becomes /etc/x.
    if (!text.empty())
        value = (fs::path(text).is_absolute() ? fs::path(text) : base / text).lexically_normal().string();
    return true;
}

bool readPort(const nlohmann::ordered_json &object, const char *key, int &value, std::string &error)
{
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    // The range is checked as int64 before get<int>, so values such as 70000 or -1 are refused
    // instead of being narrowed. 0 passes and means any free port.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 65535) {
        error = std::string("\"") + key + "\" must be a port number (0 picks a free one)";
        return false;
    }
    value = it->get<int>();
    return true;
}

bool readAccounts(const nlohmann::ordered_json &list, std::vector<Account> &accounts, std::string &error)
{
    if (!list.is_array()) {
        error = "\"accounts\" must be an array";
        return false;
    }
    // A new list replaces any earlier one. A bad entry stops the read and leaves the accounts
    // before it in place.
    accounts.clear();
    for (const auto &entry : list) {
        Account account;
        if (!entry.is_object() || !JsonFields::read(entry, "login", account.login, error)
            || !JsonFields::read(entry, "password", account.password, error)
            || !JsonFields::read(entry, "email", account.email, error) || !JsonFields::read(entry, "token", account.token, error))
            return false;
        if (account.login.empty()) {
            error = "every account needs a \"login\"";
            return false;
        }
        // An account without an email uses its login as the email.
        if (account.email.empty())
            account.email = account.login;
        accounts.push_back(account);
    }
    return true;
}

bool isLoopback(const std::string &host)
{
    return host == "localhost" || host == "::1" || host.compare(0, 4, "127.") == 0;
}

} // namespace

// The data folder, certificate and key default to build-time macros, and dumps go under the system
// temp directory. The other fields take their defaults in the header.
StandinConfig::StandinConfig()
    : dataDir(ORV_STANDIN_DEFAULT_DATA_DIR)
    , cert(ORV_STANDIN_DEFAULT_CERT)
    , key(ORV_STANDIN_DEFAULT_KEY)
    , dumpDir((fs::temp_directory_path() / "orv-standin-dumps").string())
{
}

bool StandinConfig::load(const std::string &path, std::string &error)
{
    nlohmann::ordered_json document;
    if (!readJsonFile(path, document, error))
        return false;
    if (!document.is_object()) {
        error = path + " must hold one JSON object";
        return false;
    }
    // The path is made absolute first, so a relative configuration path still gives readPath a
    // full folder to join against.
    const fs::path base = fs::absolute(path).parent_path();
    if (!JsonFields::read(document, "bind", bind, error) || !readPort(document, "login_port", loginPort, error)
        || !readPort(document, "web_port", webPort, error) || !readPort(document, "steam_port", steamPort, error)
        || !JsonFields::read(document, "project_id", projectId, error)
        || !readPath(document, "data_dir", base, dataDir, error)
        || !readPath(document, "content_root", base, contentRoot, error)
        || !JsonFields::read(document, "content_token", contentToken, error)
        || !readPath(document, "cert", base, cert, error) || !readPath(document, "key", base, key, error)
        || !readPath(document, "dump_dir", base, dumpDir, error)
        || !readPath(document, "release_dir", base, releaseDir, error)
        || !readPath(document, "releases_file", base, releasesFile, error)
        || !readPath(document, "api_constants_file", base, apiConstantsFile, error)
        || !JsonFields::read(document, "steam_account", steamAccount, error))
        return false;
    if (!JsonFields::read(document, "content_accepts_session_tokens", contentAcceptsSessionTokens, error))
        return false;
    const auto accountList = document.find("accounts");
    // An absent "accounts" key leaves the list as it is, so complete() can fill it from the data
    // folder.
    if (accountList != document.end() && !readAccounts(*accountList, accounts, error))
        return false;
    const auto faultList = document.find("faults");
    if (faultList != document.end()) {
        if (!faultList->is_array()) {
            error = "\"faults\" must be an array";
            return false;
        }
        // Faults are appended in file order after any already in the list.
        for (const auto &entry : *faultList) {
            Fault fault;
            if (!Fault::fromJson(entry, fault, error))
                return false;
            faults.push_back(fault);
        }
    }
    return true;
}

bool StandinConfig::complete(std::string &error)
{
    // These are test services holding demo accounts: they never listen beyond this machine.
    if (!isLoopback(bind)) {
        error = "\"bind\" must be a loopback address, not " + bind;
        return false;
    }
    if (projectId.empty()) {
        error = "\"project_id\" must not be empty";
        return false;
    }
    // These are derived here, after load(), so they follow a data_dir set in the file.
    if (releaseDir.empty())
        releaseDir = (fs::path(dataDir) / "releases").string();
    if (releasesFile.empty())
        releasesFile = (fs::path(dataDir) / "releases.json").string();
    if (accounts.empty()) {
        nlohmann::ordered_json list;
        const std::string path = (fs::path(dataDir) / "accounts.json").string();
        if (!readJsonFile(path, list, error) || !readAccounts(list, accounts, error))
            return false;
    }
    // accounts.json may hold an empty array; this catches that case as well as an empty list from
    // the file.
    if (accounts.empty()) {
        error = "no accounts configured";
        return false;
    }
    return true;
}
