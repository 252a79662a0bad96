#pragma once
// The keyring (libsecret) and D-Bus (GIO) functions the Linux back end calls, found when first
// needed. Linked in, they and GLib's object system, libgcrypt and the mount libraries they bring
// would load before the program's first window; GLib itself is loaded with Qt already.

#include <gio/gio.h>
#include <libsecret/secret.h>

namespace platform::desktop_libraries {

struct Bus
{
    decltype(&g_bus_get_sync) getSync;
    decltype(&g_dbus_connection_call_sync) callSync;
    decltype(&g_object_unref) objectUnref;
};

struct Keyring
{
    decltype(&secret_service_get_sync) serviceGetSync;
    decltype(&secret_collection_for_alias_sync) collectionForAliasSync;
    decltype(&secret_collection_get_locked) collectionGetLocked;
    decltype(&secret_password_lookup_sync) passwordLookupSync;
    decltype(&secret_password_store_sync) passwordStoreSync;
    decltype(&secret_password_free) passwordFree;
    decltype(&g_object_unref) objectUnref;
};

// nullptr when the library or one of its functions cannot be found: then there is no session
// bus or no keyring to use, as on a desktop without them.
const Bus *bus();
const Keyring *keyring();

}
