// Opening the sealed login token as the settings store keeps it. Oracles: a text that was
// not sealed with this user's key never opens; sealing the input and opening it gives it back.

#include "FuzzSupport.h"

#include "platform/DataProtection.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool prepared = [] {
        fuzz::prepareIsolatedProcess();
        setenv("ORV_TOKEN_KEY_STORE", "file", 1);  // never the real keyring
        return true;
    }();
    (void)prepared;
    const std::string input(reinterpret_cast<const char *>(data), size);

    fuzz::check(!platform::unprotectForUser(input), "an arbitrary text does not open");
    fuzz::check(!platform::unprotectForUser(platform::protectedPrefix() + input), "an unsealed text does not open");

    const std::optional<std::string> sealed = platform::protectForUser(input);
    fuzz::check(sealed.has_value(), "a token can be sealed");
    const std::optional<std::string> opened = platform::unprotectForUser(*sealed);
    fuzz::check(opened && *opened == input, "a sealed token opens to itself");
    if (size > 0) {
        std::string changed = *sealed;
        changed[platform::protectedPrefix().size() + (data[0] % (changed.size() - platform::protectedPrefix().size()))] ^= 1;
        const std::optional<std::string> tampered = platform::unprotectForUser(changed);
        fuzz::check(!tampered || *tampered == input, "a changed sealed text does not open to something else");
    }
    return 0;
}
