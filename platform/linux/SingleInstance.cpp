#include "platform/SingleInstance.h"
#include "platform/PrivateFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// File names are limited to 255 bytes; a long name is replaced by its digest.
std::string lockFileName(const std::string &name)
{
    if (name.size() <= 200)
        return name + ".lock";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(name.data(), name.size(), digest, &digestLength, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string text = "instance-";
    for (unsigned int i = 0; i < digestLength; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text + ".lock";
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

}
