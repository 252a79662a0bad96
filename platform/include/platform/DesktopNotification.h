#pragma once

#include <string>

namespace platform {

// Shows a short message in the desktop's notification area (for example when a long download
// ends while the launcher is in the background). Returns false when the desktop offers no
// notification service; nothing is shown then.
bool showDesktopNotification(const std::string &application, const std::string &title, const std::string &text);

}
