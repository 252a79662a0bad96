#include "platform/CrashCapture.h"

// The Windows capture (an unhandled-exception filter writing the dump from a helper process)
// is not written yet: the launcher says so at start-up and crashes go to the system.
namespace platform {

CrashCapture::CrashCapture(const std::string &, Callback, void *)
    : m_errorText("crash capture is not available on Windows yet")
{
}

CrashCapture::~CrashCapture() = default;

void CrashCapture::startDetached(const char *, const char *const[])
{
}

void CrashCapture::writeDiagnostic(const char *)
{
}

}
