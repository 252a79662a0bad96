#pragma once

#include <string>

class ServiceServer;

// The crash collection service: takes the launcher's minidump form and keeps each dump,
// with a small JSON note of who sent it, in the dump folder.
class CrashUploadService
{
public:
    explicit CrashUploadService(std::string dumpDir);
    void install(ServiceServer &server);

private:
    std::string _dumpDir;
};
