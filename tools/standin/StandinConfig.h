#pragma once

#include "Fault.h"

#include <string>
#include <vector>

struct Account
{
    std::string login;
    std::string password;
    std::string email;
    std::string token; // the session token this account receives; made up at start when empty
};

// Everything orv-standin is told by its configuration file and command line.
struct StandinConfig
{
    std::string bind = "127.0.0.1";
    int loginPort = 0;
    int webPort = 0;
    int steamPort = 3000;
    std::string projectId = "7";
    std::string dataDir;
    std::string contentRoot;
    std::string contentToken;
    bool contentAcceptsSessionTokens = false;
    std::string cert;
    std::string key;
    std::string dumpDir;
    std::string releaseDir; // archives of launcher releases; data_dir/releases by default
    std::string releasesFile; // the release list; data_dir/releases.json by default
    std::string steamAccount; // login of the account the Steam exchange answers with
    std::string apiConstantsFile; // where to write the launcher's endpoint file once the ports are known
    std::vector<Account> accounts;
    std::vector<Fault> faults;

    StandinConfig();

    // Reads a configuration file; relative paths in it are taken from the file's folder.
    bool load(const std::string &path, std::string &error);
    // Fills in what neither the file nor the defaults give (accounts from the data folder).
    bool complete(std::string &error);
};
