/*
 * Defines the lcSelfUpdate category that the self-update messages are logged under.
 */
#include "SelfUpdateLogging.h"

Q_LOGGING_CATEGORY(lcSelfUpdate, "orv.selfupdate")
