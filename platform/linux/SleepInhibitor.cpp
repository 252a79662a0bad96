/*
 * Holds off the desktop's idle lock and idle suspend through the screen-saver interface on the
 * session bus. inhibit keeps the cookie the service returns, release hands it back through
 * UnInhibit at most once per successful inhibit, and the destructor releases.
 */
#include "platform/SleepInhibitor.h"

#include "SessionBus.h"

namespace platform {

namespace {

// The freedesktop screen-saver interface: desktops (KDE, GNOME, Xfce, ...) hold off both the
// idle lock and idle suspend while an inhibition is held.
constexpr const char *serviceName = "org.freedesktop.ScreenSaver";
constexpr const char *objectPath = "/org/freedesktop/ScreenSaver";
constexpr const char *interfaceName = "org.freedesktop.ScreenSaver";

GVariant *callScreenSaver(const char *method, GVariant *arguments, const GVariantType *replyType)
{
    return linux_bus::call(serviceName, objectPath, interfaceName, method, arguments, replyType);
}

}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

bool SleepInhibitor::inhibit(const std::string &application, const std::string &reason)
{
    // A second inhibit while one is held keeps the first cookie instead of taking another.
    if (_active)
        return true;
    GVariant *reply = callScreenSaver("Inhibit", g_variant_new("(ss)", application.c_str(), reason.c_str()),
                                     G_VARIANT_TYPE("(u)"));
    if (!reply)
        return false;
    guint32 cookie = 0;
    g_variant_get(reply, "(u)", &cookie);
    g_variant_unref(reply);
    _cookie = cookie;
    _active = true;
    return true;
}

void SleepInhibitor::release()
{
    if (!_active)
        return;
    // Cleared before the call, so a failed or unanswered UnInhibit still leaves the object free to
    // inhibit again.
    _active = false;
    if (GVariant *reply = callScreenSaver("UnInhibit", g_variant_new("(u)", guint32(_cookie)), nullptr))
        g_variant_unref(reply);
}

}
