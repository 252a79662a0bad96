#pragma once

#include "NewsCatalog.h"

#include <string>

class ServiceServer;

// The news service: paged news, banner news, banner groups, their pictures and the small
// web pages their actions open.
class NewsService
{
public:
    NewsService(const NewsCatalog &catalog, std::string projectId, std::string dataDir);
    void install(ServiceServer &server);

private:
    const NewsCatalog &_catalog;
    std::string _projectId;
    std::string _dataDir;
};
