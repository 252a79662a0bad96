// orv-standin: local stand-ins for the services the launcher talks to. See docs/standin.md.
#include "StandinApp.h"
#include "StandinConfig.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <iostream>

namespace {

void printUsage()
{
    std::cout << "usage: orv-standin [--config <file.json>] [--fault '<fault object>']...\n"
                 "Serves the login (HTTPS), web and Steam exchange stand-in services on 127.0.0.1\n"
                 "and prints one line with their ports when ready. See docs/standin.md.\n";
}

} // namespace

// Exits with 0 after help, 2 on any argument, fault or config error, otherwise with StandinApp's
// run result.
int main(int argc, char **argv)
{
    StandinConfig config;
    std::vector<std::string> faultTexts;
    std::string error;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            printUsage();
            return 0;
        }
        // A --config or --fault given as the last argument has no value, so it falls through to
        // the unknown-or-incomplete error.
        if ((option == "--config" || option == "--fault") && i + 1 < argc) {
            const std::string value = argv[++i];
            // Fault texts are only collected here and parsed after every option is read. Faults
            // are therefore appended after those from any config file, whatever order the options
            // came in.
            if (option == "--fault") {
                faultTexts.push_back(value);
            } else if (!config.load(value, error)) {
                std::cerr << "orv-standin: " << error << std::endl;
                return 2;
            }
            continue;
        }
        std::cerr << "orv-standin: unknown or incomplete option " << option << std::endl;
        printUsage();
        return 2;
    }
    for (const std::string &text : faultTexts) {
        Fault fault;
        // With exceptions disabled, malformed JSON yields a discarded value instead of throwing.
        const auto object = nlohmann::ordered_json::parse(text, nullptr, false);
        if (object.is_discarded() || !Fault::fromJson(object, fault, error)) {
            // An empty error text means parsing failed before fromJson ran.
            std::cerr << "orv-standin: bad --fault " << text << ": " << (error.empty() ? "not JSON" : error)
                      << std::endl;
            return 2;
        }
        config.faults.push_back(fault);
    }
    // Completeness is checked only once the command-line faults are part of the config.
    if (!config.complete(error)) {
        std::cerr << "orv-standin: " << error << std::endl;
        return 2;
    }
    return StandinApp(std::move(config)).run();
}
