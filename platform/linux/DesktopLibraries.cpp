/*
 * Loads libgio and libsecret at run time on first request and hands out their function pointers as
 * one table each. Each table is filled once, in a function-local static initialiser, and is
 * returned only when every listed function was found; otherwise the caller gets nullptr for the
 * rest of the run.
 */
#include "DesktopLibraries.h"

#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform::desktop_libraries {

namespace {

// By name: these libraries have no numbered exports. Opened by their versioned file names,
// which platform::loadLibrary does not make.
template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    return libraryFunction(library, name, 0, function);
}

}

const Bus *bus()
{
    // The table is itself static, so the returned pointer stays valid after the lambda returns.
    static const Bus *const loaded = [] () -> const Bus * {
        static Bus functions {};
        // Never closed: GLib keeps threads and types of its own once used.
        void *library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        // The && chain stops at the first function not found, leaving later members null; the
        // table is then not handed out.
        const bool complete = resolve(library, "g_bus_get_sync", functions.getSync)
                              && resolve(library, "g_dbus_connection_call_sync", functions.callSync)
                              && resolve(library, "g_object_unref", functions.objectUnref);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

const Keyring *keyring()
{
    static const Keyring *const loaded = [] () -> const Keyring * {
        static Keyring functions {};
        void *library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        const bool complete = resolve(library, "secret_service_get_sync", functions.serviceGetSync)
                              && resolve(library, "secret_collection_for_alias_sync", functions.collectionForAliasSync)
                              && resolve(library, "secret_collection_get_locked", functions.collectionGetLocked)
                              && resolve(library, "secret_password_lookup_sync", functions.passwordLookupSync)
                              && resolve(library, "secret_password_store_sync", functions.passwordStoreSync)
                              && resolve(library, "secret_password_free", functions.passwordFree)
                              && resolve(library, "g_object_unref", functions.objectUnref);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}
