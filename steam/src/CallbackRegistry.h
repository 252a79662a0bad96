#pragma once

#include <mutex>
#include <vector>

class CCallbackBase;

namespace orvsteam {

// The callbacks currently registered, by callback number. A callback may register or
// unregister others (or itself) while it runs; one removed before its turn is skipped.
class CallbackRegistry {
public:
    void add(CCallbackBase *callback);
    void remove(CCallbackBase *callback);
    bool contains(CCallbackBase *callback);
    void dispatch(int callbackNumber, void *payload);

private:
    std::recursive_mutex _mutex;
    std::vector<CCallbackBase *> _callbacks;
};

}
