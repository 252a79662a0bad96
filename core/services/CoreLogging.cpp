/*
 * Defines the four declared categories under the names that logging rules filter by.
 */
#include "services/CoreLogging.h"

Q_LOGGING_CATEGORY(lcCertificate, "orv.services.certificate")
Q_LOGGING_CATEGORY(lcLogin, "orv.login")
Q_LOGGING_CATEGORY(lcNews, "orv.news")
Q_LOGGING_CATEGORY(lcSelfUpdate, "orv.selfupdate")
