#pragma once
// Calls of desktop services on the user's session bus, for the Linux back end.

#include <gio/gio.h>

namespace platform::linux_bus {

// Calls method of interfaceName on service at path; takes ownership of a floating arguments
// value. Returns the reply (to be unreffed) or null when the bus or the service is not there.
GVariant *call(const char *service, const char *path, const char *interfaceName, const char *method,
               GVariant *arguments, const GVariantType *replyType);

}
