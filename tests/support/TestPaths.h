#pragma once

#include <QString>

// Where the build put things, as CTest tells every test through its environment.
namespace TestPaths {
QString sourceDir();
QString binaryDir();
QString distDir();
// The launcher program of this build (ORV_LAUNCHER), empty when the test was not given one.
QString launcher();
}
