/*
 * Lets only one instance per name run by taking an exclusive, non-blocking flock on a lock file in
 * the private runtime folder. The lock lasts as long as the descriptor stays open, so
 * acquireSingleInstance boxes the descriptor as the handle and releaseSingleInstance closes and
 * frees it. singleInstanceChannel derives a socket path from the same SHA-256 digest of the name,
 * and localPeerIsCurrentUser accepts a connected peer only if its user id equals ours.
 */
#include "platform/SingleInstance.h"
#include "platform/PrivateFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

std::string digestText(const std::string &name)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(name.data(), name.size(), digest, &digestLength, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    // Each byte gives two lower-case hex digits, high nibble first, so the 32 bytes of SHA-256
    // become 64 characters.
    for (unsigned int i = 0; i < digestLength; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

// File names are limited to 255 bytes; a long name is replaced by its digest.
std::string lockFileName(const std::string &name)
{
    if (name.size() <= 200)
        return name + ".lock";
    // The digested name is 9 + 64 + 5 = 78 bytes, well under the limit.
    return "instance-" + digestText(name) + ".lock";
}

}

SingleInstanceResult acquireSingleInstance(const std::string &name)
{
    SingleInstanceResult result;
    const std::string folder = privateRuntimeFolder();
    if (folder.empty()) {
        result.errorCode = EACCES;
        return result;
    }
    const std::string path = folder + "/" + lockFileName(name);
    // Close-on-exec: the game client and the updater must not inherit the guard.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        result.errorCode = errno;
        return result;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        // EWOULDBLOCK means another open descriptor already holds the lock, that is, another
        // instance; any other failure is reported as an error code.
        if (error == EWOULDBLOCK)
            result.alreadyRunning = true;
        else
            result.errorCode = error;
        return result;
    }
    result.handle = new int(fd);
    return result;
}

int releaseSingleInstance(void *handle)
{
    if (!handle)
        return EBADF;
    int *fd = static_cast<int *>(handle);
    const int result = close(*fd) == 0 ? 0 : errno;
    delete fd;
    return result;
}

std::string singleInstanceChannel(const std::string &name)
{
    const std::string folder = privateRuntimeFolder();
    // A socket's path is limited to 107 bytes: the digest is cut to 128 bits.
    return folder.empty() ? std::string() : folder + "/instance-" + digestText(name).substr(0, 32) + ".sock";
}

bool localPeerIsCurrentUser(std::intptr_t channel)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    return getsockopt(static_cast<int>(channel), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

}
