/*
 * Reads each build location from the environment variable CTest sets for it; an unset variable
 * gives an empty string.
 */
#include "TestPaths.h"

#include <QtGlobal>

namespace TestPaths {
QString sourceDir() { return qEnvironmentVariable("ORV_SOURCE_DIR"); }
QString binaryDir() { return qEnvironmentVariable("ORV_BINARY_DIR"); }
QString distDir() { return qEnvironmentVariable("ORV_DIST_DIR"); }
QString launcher() { return qEnvironmentVariable("ORV_LAUNCHER"); }
}
