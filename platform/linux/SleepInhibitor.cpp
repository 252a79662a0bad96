#include "platform/SleepInhibitor.h"

#include <gio/gio.h>

namespace platform {

namespace {

// The freedesktop screen-saver interface: desktops (KDE, GNOME, Xfce, ...) hold off both the
// idle lock and idle suspend while an inhibition is held.
constexpr const char *serviceName = "org.freedesktop.ScreenSaver";
constexpr const char *objectPath = "/org/freedesktop/ScreenSaver";
constexpr const char *interfaceName = "org.freedesktop.ScreenSaver";
constexpr int callTimeoutMs = 2000;

GVariant *callSessionBus(const char *method, GVariant *arguments, const GVariantType *replyType)
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        if (arguments)
            g_variant_unref(g_variant_ref_sink(arguments));
        return nullptr;
    }
    GVariant *reply = g_dbus_connection_call_sync(bus, serviceName, objectPath, interfaceName, method, arguments,
                                                  replyType, G_DBUS_CALL_FLAGS_NO_AUTO_START, callTimeoutMs, nullptr,
                                                  &error);
    g_clear_error(&error);
    g_object_unref(bus);
    return reply;
}

}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

bool SleepInhibitor::inhibit(const std::string &application, const std::string &reason)
{
    if (_active)
        return true;
    GVariant *reply = callSessionBus("Inhibit", g_variant_new("(ss)", application.c_str(), reason.c_str()),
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
    _active = false;
    if (GVariant *reply = callSessionBus("UnInhibit", g_variant_new("(u)", guint32(_cookie)), nullptr))
        g_variant_unref(reply);
}

}
