// The downloader's configuration file. Oracle: an accepted configuration holds what the
// library relies on (an http(s) address ending in '/', a valid channel, a usable key, no
// negative limit).

#include "FuzzSupport.h"

#include "Config.h"
#include "crypto/Ed25519Key.h"
#include "Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = fuzz::prepareIsolatedProcess() + "/downloader.json";
    fuzz::writeFile(path, data, size);
    orv::dl::Config config;
    std::string error;
    if (!orv::dl::Config::load(path, config, error)) {
        fuzz::check(!error.empty(), "a refusal says why");
        return 0;
    }
    fuzz::check(config.contentUrl.rfind("http://", 0) == 0 || config.contentUrl.rfind("https://", 0) == 0,
                "an http(s) content address");
    fuzz::check(config.contentUrl.back() == '/', "the content address ends with '/'");
    fuzz::check(orv::dl::Manifest::isValidChannel(config.channel), "a valid channel");
    fuzz::check(orv::crypto::Ed25519Key::isUsable(config.publicKey.data()), "a usable public key");
    fuzz::check(config.bandwidthLimit >= 0 && config.lowSpeedSeconds >= 1 && config.maxRetries >= 0,
                "no negative limit");
    return 0;
}
