#include "platform/MessageBox.h"
#include "WideText.h"

#include <windows.h>

namespace platform {

// Windows has a native box that works before any window of the application exists.
void setMessageBoxPresenter(MessageBoxPresenter) {}

void showWarningMessageBox(const std::string &caption, const std::string &text)
{
    MessageBoxW(nullptr, win::toWide(text).c_str(), win::toWide(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}
