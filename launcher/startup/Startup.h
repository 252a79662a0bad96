#pragma once

// The launcher's start-up sequence, from the bare process to the first window and the
// event loop. Returns the process exit code.
class Startup
{
public:
    static int run(int argc, char *argv[]);
};
