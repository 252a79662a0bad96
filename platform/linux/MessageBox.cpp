/*
 * Shows warnings through a replaceable presenter function, or as one line on standard error when
 * none is set.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex presenterMutex;
MessageBoxPresenter &presenter()
{
    static MessageBoxPresenter instance;
    return instance;
}
}

void setMessageBoxPresenter(MessageBoxPresenter newPresenter)
{
    std::lock_guard<std::mutex> lock(presenterMutex);
    presenter() = std::move(newPresenter);
}

void showWarningMessageBox(const std::string &caption, const std::string &text)
{
    // Copying under the lock and calling outside it keeps a slow or re-entrant presenter from
    // blocking other callers.
    MessageBoxPresenter current;
    {
        std::lock_guard<std::mutex> lock(presenterMutex);
        current = presenter();
    }
    if (current) {
        current(caption, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

}
