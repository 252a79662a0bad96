#pragma once

#include <string>

namespace platform {

// Catches this process's fatal signals or exceptions, writes a minidump of the whole process
// into a folder and then hands over to a callback, which must be safe to run at any point of a
// crash: it may only use what it prepared before (no allocation, no locks, no Qt).
// Once installed it stays installed for the rest of the process.
class CrashCapture
{
public:
    // The dump is "<directory>/<identifier>.dmp"; `written` says whether it was completed.
    // The result is what the crash handling goes on with; the process ends either way.
    using Callback = bool (*)(const char *directory, const char *identifier, void *context, bool written);

    // Installs the capture for crashes of every thread; `directory` must exist.
    CrashCapture(const std::string &directory, Callback callback, void *context);
    ~CrashCapture();
    CrashCapture(const CrashCapture &) = delete;
    CrashCapture &operator=(const CrashCapture &) = delete;

    bool isInstalled() const { return m_installed; }
    // Why the installation failed; empty when it succeeded.
    std::string errorText() const { return m_errorText; }

    // Starts `program` with `arguments` (argv form, ending in a null pointer) in a session of its
    // own, without waiting for it. Safe to call from the callback.
    static void startDetached(const char *program, const char *const arguments[]);
    // Writes a text to the standard error output without blocking. Safe from the callback.
    static void writeDiagnostic(const char *text);

private:
    bool m_installed = false;
    std::string m_errorText;
};

}
