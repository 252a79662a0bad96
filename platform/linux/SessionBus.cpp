/*
 * Gets the session bus through the function table of desktop_libraries::bus(), calls one method
 * with a fixed timeout and with auto-start turned off, then drops the bus reference and returns
 * the reply, with any error discarded.
 */
#include "SessionBus.h"
#include "DesktopLibraries.h"

namespace platform::linux_bus {

namespace {
// A desktop service that does not answer in this time is treated as absent.
constexpr int callTimeoutMs = 2000;
}

GVariant *call(const char *service, const char *path, const char *interfaceName, const char *method,
               GVariant *arguments, const GVariantType *replyType)
{
    const desktop_libraries::Bus *functions = desktop_libraries::bus();
    GError *error = nullptr;
    GDBusConnection *bus = functions ? functions->getSync(G_BUS_TYPE_SESSION, nullptr, &error) : nullptr;
    if (!bus) {
        g_clear_error(&error);
        // When no call is made, a floating arguments value is sunk and released here, so it does
        // not leak.
        if (arguments)
            g_variant_unref(g_variant_ref_sink(arguments));
        return nullptr;
    }
    GVariant *reply = functions->callSync(bus, service, path, interfaceName, method, arguments, replyType,
                                          G_DBUS_CALL_FLAGS_NO_AUTO_START, callTimeoutMs, nullptr, &error);
    g_clear_error(&error);
    functions->objectUnref(bus);
    return reply;
}

}
