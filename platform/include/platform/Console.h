#pragma once

namespace platform {

// Sets the console's input and output code pages where the system has them.
void setConsoleCodePage(unsigned int codePage);

// Chooses the graphics back end Qt should use where the system needs a choice made before the
// application object exists; returns true when Qt should be asked for OpenGL ES.
bool prepareGraphicsBackend();

}
