#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A per-user, per-name guard that lets one process of a name run at a time.
// The guard is released by the operating system when the process ends, so a
// crashed process never blocks the next start.
struct SingleInstanceResult {
    void *handle = nullptr;    // opaque; null when nothing could be created
    bool alreadyRunning = false;
    int errorCode = 0;         // OS error of a failed creation, 0 otherwise
};

SingleInstanceResult acquireSingleInstance(const std::string &name);

// Releases the guard early; returns the OS error code of the release (0 on success).
int releaseSingleInstance(void *handle);

// The name of the local channel (a socket in the user's private runtime folder, or a pipe) on
// which the process holding the guard of `name` listens for later starts; empty when none.
std::string singleInstanceChannel(const std::string &name);

// Whether the process at the other end of a connected local channel (a Unix socket's
// descriptor, a pipe's handle) runs as the current user.
bool localPeerIsCurrentUser(std::intptr_t channel);

}
