#pragma once

class FaultTable;
class ServiceServer;

// The control endpoint through which tests add, list and clear faults while we run.
class FaultControlService
{
public:
    explicit FaultControlService(FaultTable &faults);
    void install(ServiceServer &server);

private:
    FaultTable &_faults;
};
