// orv-publish: publishes a game build for the launcher's downloader.

#include "KeyFile.h"
#include "LauncherReleasePublisher.h"
#include "Publisher.h"

#include <QSysInfo>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Printed on stderr for every malformed command line; callers then exit with 2.
void usage()
{
    std::fprintf(stderr,
                 "usage: orv-publish --build <folder> --content <folder> --key <key.pem> [--channel <name>]"
                 " [--number <build>]\n"
                 "       orv-publish --generate-key <key.pem> [--replace-key]\n"
                 "       orv-publish --public-key <key.pem>\n"
                 "       orv-publish --launcher-release <staged launcher folder> --out <release folder> --key <key.pem>\n"
                 "                   --number <build> [--stage <name>] [--architecture <name>] [--valid-days <n>]\n");
}

// Packs a staged launcher folder and writes its signed release answer for the release service.
int publishLauncherRelease(int argc, char **argv)
{
    // Every option, --launcher-release included, takes a value, so arguments are read in pairs
    // from argv[1]. A trailing option without a value, or an unknown option, prints usage and
    // returns 2.
    LauncherReleasePublisher::Options options;
    // Defaults to the architecture this tool was built for.
    options.architecture = QSysInfo::buildCpuArchitecture();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        // toInt gives 0 for a non-number, so a bad --number or --valid-days reaches publish as 0.
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (argument == "--launcher-release")
            options.stagedFolder = value;
        else if (argument == "--out")
            options.outputFolder = value;
        else if (argument == "--key")
            options.keyPath = value;
        else if (argument == "--number")
            options.buildNumber = value.toInt();
        else if (argument == "--stage")
            options.stage = value;
        else if (argument == "--architecture")
            options.architecture = value;
        else if (argument == "--valid-days")
            options.validDays = value.toInt();
        else {
            usage();
            return 2;
        }
    }
    QString error;
    // Returns 1 when publishing fails, and 0 after printing the summary.
    if (!LauncherReleasePublisher::publish(options, &error)) {
        std::fprintf(stderr, "orv-publish: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("published launcher build %d for stage \"%s\" (%s) in %s\n", options.buildNumber,
                qPrintable(options.stage), qPrintable(options.architecture), qPrintable(options.outputFolder));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The launcher mode is recognised only as the first argument and parses all the arguments
    // itself.
    if (argc > 1 && std::strcmp(argv[1], "--launcher-release") == 0)
        return publishLauncherRelease(argc, argv);
    orv::publish::Publisher::Options options;
    std::string keyPath;
    std::string generatePath;
    bool printPublicKey = false;
    bool replaceKey = false;
    // A repeated option keeps its last value, and --replace-key is the only option without a
    // value. --number goes through strtoull, so a non-number becomes 0, which Options treats as
    // one more than the newest build.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--build" && hasValue)
            options.buildFolder = argv[++i];
        else if (argument == "--content" && hasValue)
            options.contentFolder = argv[++i];
        else if (argument == "--key" && hasValue)
            keyPath = argv[++i];
        else if (argument == "--channel" && hasValue)
            options.channel = argv[++i];
        else if (argument == "--number" && hasValue)
            options.build = std::strtoull(argv[++i], nullptr, 10);
        else if (argument == "--generate-key" && hasValue)
            generatePath = argv[++i];
        else if (argument == "--replace-key")
            replaceKey = true;
        else if (argument == "--public-key" && hasValue) {
            keyPath = argv[++i];
            printPublicKey = true;
        } else {
            usage();
            return 2;
        }
    }
    std::string error;
    orv::dl::SigningKey key;
    // Generating a key wins over every other option, and the rest are then ignored. replaceKey is
    // passed to KeyFile::write for the case of an existing file.
    if (!generatePath.empty()) {
        if (!key.generate() || !orv::publish::KeyFile::write(generatePath, key.privateKeyPem(), replaceKey, error)) {
            std::fprintf(stderr, "orv-publish: %s\n", error.empty() ? "cannot generate a key" : error.c_str());
            return 1;
        }
        std::printf("public_key=%s\n", orv::dl::Signature::publicKeyToBase64(key.publicKey()).c_str());
        return 0;
    }
    // A missing --key prints usage, and a key that cannot load prints the loader's error; both
    // exit with 2.
    if (keyPath.empty() || !key.load(keyPath, error)) {
        if (keyPath.empty())
            usage();
        else
            std::fprintf(stderr, "orv-publish: %s\n", error.c_str());
        return 2;
    }
    if (printPublicKey) {
        std::printf("public_key=%s\n", orv::dl::Signature::publicKeyToBase64(key.publicKey()).c_str());
        return 0;
    }
    // The channel is checked here too, so a bad name fails as usage before any folder is read.
    if (options.buildFolder.empty() || options.contentFolder.empty()
        || !orv::dl::Manifest::isValidChannel(options.channel)) {
        usage();
        return 2;
    }
    orv::publish::Publisher publisher(options, key);
    orv::publish::Publisher::Report report;
    if (!publisher.publish(report, error)) {
        std::fprintf(stderr, "orv-publish: %s\n", error.c_str());
        return 1;
    }
    // Warnings are printed only after a successful publish.
    for (const std::string &warning : report.warnings)
        std::fprintf(stderr, "orv-publish: warning: %s\n", warning.c_str());
    std::printf("published build %llu to channel %s: %zu files, %llu bytes; %llu new bytes in %zu pack(s)\n",
                static_cast<unsigned long long>(report.build), options.channel.c_str(), report.files,
                static_cast<unsigned long long>(report.totalBytes),
                static_cast<unsigned long long>(report.newChunkBytes), report.newPacks);
    // The fresh-install size comes first, then one line per earlier build of the channel.
    for (const auto &update : report.updates) {
        if (update.fromBuild == 0)
            std::printf("fresh install: %llu bytes\n", static_cast<unsigned long long>(update.bytes));
        else
            std::printf("update from build %llu: %llu bytes\n", static_cast<unsigned long long>(update.fromBuild),
                        static_cast<unsigned long long>(update.bytes));
    }
    return 0;
}
