#pragma once

#include "StandinConfig.h"

#include <string>

// Builds the three servers from a configuration, serves until asked to stop.
class StandinApp
{
public:
    explicit StandinApp(StandinConfig config);
    // Returns the process exit code.
    int run();

private:
    StandinConfig _config;
};
