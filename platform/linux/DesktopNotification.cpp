/*
 * Shows a desktop notification by calling the freedesktop Notify method on the session bus.
 */
#include "platform/DesktopNotification.h"

#include "SessionBus.h"

namespace platform {

bool showDesktopNotification(const std::string &application, const std::string &title, const std::string &text)
{
    // org.freedesktop.Notifications.Notify(app_name, replaces_id, app_icon, summary, body,
    // actions, hints, expire_timeout): the desktop's default time-out, no actions.
    GVariant *arguments = g_variant_new("(susssasa{sv}i)", application.c_str(), guint32(0), "", title.c_str(),
                                        text.c_str(), nullptr, nullptr, gint32(-1));
    // Asks for a reply of type (u), the notification's id; the id is not kept, only whether a
    // reply came.
    GVariant *reply = linux_bus::call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "Notify", arguments, G_VARIANT_TYPE("(u)"));
    if (!reply)
        return false;
    g_variant_unref(reply);
    return true;
}

}
