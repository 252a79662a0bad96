#pragma once

#include <functional>
#include <string>

namespace platform {

// A modal message box with one OK button and a warning icon. Where the system has no
// native box of its own, the application installs a presenter that shows one with its
// own toolkit; without a presenter the text goes to the standard error stream.
using MessageBoxPresenter = std::function<void(const std::string &caption, const std::string &text)>;

void setMessageBoxPresenter(MessageBoxPresenter presenter);
void showWarningMessageBox(const std::string &caption, const std::string &text);

}
