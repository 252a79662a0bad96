/*
 * Crash reporter entry point; the whole program runs in CrashReporterApp::run.
 */
#include "CrashReporterApp.h"

int main(int argc, char *argv[])
{
    return CrashReporterApp::run(argc, argv);
}
