/*
 * Seals and opens a user's token text with a per-user key that this code finds, creates and
 * stores. protectForUser asks userKey for the key, creating one when none exists, and seals with
 * it; unprotectForUser gathers every key openingKeys can find and lets the sealed-text code try
 * each. Keys live either in the Secret Service, reached through the desktop_libraries function
 * table and used only when its default collection is already unlocked, or in a hex file inside a
 * private folder; ORV_TOKEN_KEY_STORE can pin one store. Failures leave a message in one shared
 * error string that lastDataProtectionError reads.
 */
#include "platform/DataProtection.h"
#include "platform/PrivateFolders.h"

#include "DesktopLibraries.h"
#include "SealedText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libsecret/secret.h>
#include <mutex>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The token is sealed (common/SealedText) under a random key of the user's. This file is the
// key store: the key is kept in the desktop's Secret Service (unlocked with the user's session)
// when one answers, otherwise in a file that only the user can read.
namespace platform {
namespace {

constexpr size_t keySize = sealedtext::keySize;
const char *const keyFileName = "token.key";

// Guards lastError, which every failing path overwrites and lastDataProtectionError copies out, so
// only the latest message survives.
std::mutex errorMutex;
std::string lastError;

void setError(const std::string &error)
{
    std::lock_guard<std::mutex> lock(errorMutex);
    lastError = error;
}

using Key = sealedtext::Key;

const SecretSchema *keySchema()
{
    // Built once on first use; value-initialisation leaves the unused attribute slots zero, which
    // ends the attribute list. Lookup and store both pass purpose = "session-token", so they meet
    // on the same item.
    static const SecretSchema schema = [] {
        SecretSchema value {};
        value.name = "org.orv.Launcher.TokenKey";
        value.flags = SECRET_SCHEMA_NONE;
        value.attributes[0] = {"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return value;
    }();
    return &schema;
}

// Two lower-case hex digits per byte, high half first: the bytes 0xab 0x01 give "ab01".
std::string hex(const Key &key)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : key) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Accepts exactly two lower-case hex digits per key byte; upper case or any other length is
// refused.
bool fromHex(const std::string &text, Key &key)
{
    if (text.size() != keySize * 2)
        return false;
    key.assign(keySize, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        int value;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else
            return false;
        // Each digit shifts the byte up by four bits: for "ab", key[0] becomes 10 after 'a', then
        // 10*16+11 = 171 = 0xab after 'b'.
        key[i / 2] = static_cast<unsigned char>(key[i / 2] * 16 + value);
    }
    return true;
}

// Automatic tries the Secret Service first and falls back to the file; the other two use only the
// store they name.
enum class StoreChoice { Automatic, FileOnly, SecretServiceOnly };

// ORV_TOKEN_KEY_STORE=file|secret-service pins one store (tests, kiosk set-ups).
StoreChoice storeChoice()
{
    const char *value = std::getenv("ORV_TOKEN_KEY_STORE");
    if (value && std::strcmp(value, "file") == 0)
        return StoreChoice::FileOnly;
    if (value && std::strcmp(value, "secret-service") == 0)
        return StoreChoice::SecretServiceOnly;
    return StoreChoice::Automatic;
}

// The launcher must never wait on another program's dialog: the Secret Service is used only
// when its default collection exists and is unlocked, since creating or unlocking one prompts.
bool secretServiceUsableWithoutPrompt()
{
    const desktop_libraries::Keyring *keyring = desktop_libraries::keyring();
    if (!keyring)
        return false;
    GError *error = nullptr;
    SecretService *service = keyring->serviceGetSync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection *collection = keyring->collectionForAliasSync(service, SECRET_COLLECTION_DEFAULT,
                                                                   SECRET_COLLECTION_NONE, nullptr, &error);
    g_clear_error(&error);
    // A missing default collection counts as unusable, like a locked one; both objects are
    // released before returning.
    const bool usable = collection && !keyring->collectionGetLocked(collection);
    if (collection)
        keyring->objectUnref(collection);
    keyring->objectUnref(service);
    return usable;
}

// Returns true when the Secret Service answered (found or not); key is filled when found.
bool lookupSecretServiceKey(Key &key, bool &found)
{
    // found is left untouched on a false return, so callers start it at false.
    if (!secretServiceUsableWithoutPrompt())
        return false;
    const desktop_libraries::Keyring *keyring = desktop_libraries::keyring();
    GError *error = nullptr;
    gchar *secret = keyring->passwordLookupSync(keySchema(), nullptr, &error, "purpose", "session-token", nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    // A stored value that is not valid hex counts as not found, so userKey may go on to make a new
    // key.
    found = secret && fromHex(secret, key);
    if (secret)
        keyring->passwordFree(secret);
    return true;
}

bool storeSecretServiceKey(const Key &key)
{
    const desktop_libraries::Keyring *keyring = desktop_libraries::keyring();
    if (!keyring)
        return false;
    GError *error = nullptr;
    const std::string text = hex(key);
    const gboolean stored = keyring->passwordStoreSync(keySchema(), SECRET_COLLECTION_DEFAULT, "Orv launcher token key",
                                                       text.c_str(), nullptr, &error, "purpose", "session-token", nullptr);
    if (error)
        g_error_free(error);
    return stored;
}

std::string keyFolder()
{
    return userConfigFolder() + "/orv-launcher";
}

bool ownedAndPrivate(const struct stat &info)
{
    // No group or other permission bits may be set: mode 0700 or 0600 passes, 0750 fails.
    return info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

enum class FileKey { Found, Missing, Unsafe };

// Missing means the folder or file is absent and a new key may be made; Unsafe means something is
// there that cannot be trusted, and stops the caller from creating a key.
FileKey readKeyFile(Key &key)
{
    const std::string folder = keyFolder();
    const std::string path = folder + "/" + keyFileName;
    struct stat folderInfo {};
    // lstat reports a link in place of the folder as a link, so it fails the folder test below.
    if (lstat(folder.c_str(), &folderInfo) != 0)
        return FileKey::Missing;
    if (!S_ISDIR(folderInfo.st_mode) || !ownedAndPrivate(folderInfo)) {
        setError("the key folder " + folder + " is not a private folder of this user");
        return FileKey::Unsafe;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return FileKey::Missing;
        setError("the key file " + path + " cannot be opened safely");
        return FileKey::Unsafe;
    }
    struct stat info {};
    // One byte more than a key needs: a longer file then reads keySize*2+1 bytes and is refused as
    // damaged.
    char buffer[keySize * 2 + 1];
    const bool safe = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ownedAndPrivate(info);
    const ssize_t length = safe ? read(fd, buffer, sizeof(buffer)) : -1;
    close(fd);
    if (!safe) {
        setError("the key file " + path + " belongs to another user or is readable by others");
        return FileKey::Unsafe;
    }
    if (length != static_cast<ssize_t>(keySize * 2) || !fromHex(std::string(buffer, keySize * 2), key)) {
        setError("the key file " + path + " is damaged");
        return FileKey::Unsafe;
    }
    return FileKey::Found;
}

bool writeKeyFile(const Key &key)
{
    const std::string folder = keyFolder();
    // Its result is ignored: if the parent cannot be made, the next mkdir fails instead.
    mkdir(userConfigFolder().c_str(), 0700);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat folderInfo {};
    if (lstat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode) || !ownedAndPrivate(folderInfo))
        return false;
    const std::string path = folder + "/" + keyFileName;
    // O_EXCL makes an existing file or link fail this open rather than be overwritten.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string text = hex(key);
    // The key counts as written only when every byte went out in one write and reached the disk.
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    close(fd);
    return written;
}

// Finds the user's key; creates one when asked to and none exists anywhere.
bool userKey(Key &key, bool create)
{
    // Order: the Secret Service key, then the file key, then a new random key saved to the Secret
    // Service if it answered, else to the file. In secret-service mode a silent Secret Service is
    // an error and the file is never read or written.
    const StoreChoice choice = storeChoice();
    bool secretServiceAnswered = false;
    if (choice != StoreChoice::FileOnly) {
        bool found = false;
        secretServiceAnswered = lookupSecretServiceKey(key, found);
        if (found)
            return true;
        if (!secretServiceAnswered && choice == StoreChoice::SecretServiceOnly) {
            setError("the Secret Service does not answer");
            return false;
        }
    }
    if (choice != StoreChoice::SecretServiceOnly) {
        switch (readKeyFile(key)) {
        case FileKey::Found:
            return true;
        // An unsafe file has set its own error; no new key is made over it.
        case FileKey::Unsafe:
            return false;
        case FileKey::Missing:
            break;
        }
    }
    if (!create) {
        setError("no key to open the stored token was found");
        return false;
    }
    key.assign(keySize, 0);
    if (RAND_bytes(key.data(), static_cast<int>(keySize)) != 1) {
        setError("no random key could be made");
        return false;
    }
    // The new key goes to the Secret Service whenever it answered, even though it held no key yet.
    if (secretServiceAnswered && storeSecretServiceKey(key))
        return true;
    if (choice != StoreChoice::SecretServiceOnly && writeKeyFile(key))
        return true;
    setError("the key could not be stored");
    return false;
}

// Every key of the user's, for opening: a token sealed while the key file was in use must
// still open once a keyring answers, and the other way round.
std::vector<Key> openingKeys()
{
    // The Secret Service key first, then the file key; both are returned when both exist.
    const StoreChoice choice = storeChoice();
    std::vector<Key> keys;
    Key key;
    if (choice != StoreChoice::FileOnly) {
        bool found = false;
        if (lookupSecretServiceKey(key, found) && found)
            keys.push_back(key);
    }
    const FileKey fileKey = choice != StoreChoice::SecretServiceOnly ? readKeyFile(key) : FileKey::Missing;
    if (fileKey == FileKey::Found)
        keys.push_back(key);
    // An unsafe key file has said why already.
    if (keys.empty() && fileKey != FileKey::Unsafe)
        setError("no key to open the stored token was found");
    return keys;
}

}

const std::string &protectedPrefix()
{
    return sealedtext::prefix();
}

std::string lastDataProtectionError()
{
    std::lock_guard<std::mutex> lock(errorMutex);
    return lastError;
}

// The key is created on first use, so sealing works on a machine with no stored key yet.
std::optional<std::string> protectForUser(const std::string &plain)
{
    Key key;
    if (!userKey(key, true))
        return std::nullopt;
    std::string error;
    std::optional<std::string> sealed = sealedtext::seal(key, plain, error);
    if (!sealed)
        setError(error);
    return sealed;
}

std::optional<std::string> unprotectForUser(const std::string &protectedText)
{
    // Checked before any key lookup, so text without the sealed prefix never reaches a keyring.
    if (!sealedtext::looksSealed(protectedText)) {
        setError("the text is not protected");
        return std::nullopt;
    }
    // An empty list has already set its error in openingKeys.
    const std::vector<Key> keys = openingKeys();
    if (keys.empty())
        return std::nullopt;
    std::string error;
    std::optional<std::string> plain = sealedtext::open(keys, protectedText, error);
    if (!plain)
        setError(error);
    return plain;
}

}
