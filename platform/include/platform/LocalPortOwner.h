#pragma once

namespace platform {

enum class LocalListenerOwner {
    Trusted,       // the current user or the system's administrator
    OtherUser,     // any other local user
    NotListening,  // nothing listens on the port (a connection would be refused)
    Unknown,       // the system's socket table could not be read
};

// Who owns the socket listening on the loopback port: a program of another local user that
// took the port first must not receive what is meant for a service of our own.
LocalListenerOwner loopbackListenerOwner(unsigned short port);

}
