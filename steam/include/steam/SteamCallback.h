#pragma once

#include "steam/orvsteam_export.h"

class CCallbackBase;

// Callback registration; normally done for you by STEAM_CALLBACK. A callback is only ever
// run from inside SteamAPI_RunCallbacks, on the thread that calls it.
ORVSTEAM_EXPORT void SteamAPI_RegisterCallback(CCallbackBase *pCallback, int iCallback);
ORVSTEAM_EXPORT void SteamAPI_UnregisterCallback(CCallbackBase *pCallback);

// Something that Steam calls when a result of a given kind (the callback number) arrives.
class CCallbackBase {
public:
    CCallbackBase() = default;
    CCallbackBase(const CCallbackBase &) = delete;
    CCallbackBase &operator=(const CCallbackBase &) = delete;
    virtual ~CCallbackBase() = default;

    virtual void Run(void *pvParam) = 0;
    virtual int GetCallbackSizeBytes() const = 0;
    int GetICallback() const { return m_iCallback; }
    bool IsRegistered() const { return m_bRegistered; }

private:
    friend void SteamAPI_RegisterCallback(CCallbackBase *, int);
    friend void SteamAPI_UnregisterCallback(CCallbackBase *);
    int m_iCallback = 0;
    bool m_bRegistered = false;
};

// A callback that calls a member function of its owner. It registers itself when it is
// built and unregisters when it is destroyed, so it lives exactly as long as its owner.
template <class Receiver, class Param>
class CCallbackMember : public CCallbackBase {
public:
    using Handler = void (Receiver::*)(Param *);

    CCallbackMember(Receiver *receiver, Handler handler)
        : m_receiver(receiver)
        , m_handler(handler)
    {
        SteamAPI_RegisterCallback(this, Param::k_iCallback);
    }
    ~CCallbackMember() override
    {
        if (IsRegistered())
            SteamAPI_UnregisterCallback(this);
    }

    void Run(void *pvParam) override { (m_receiver->*m_handler)(static_cast<Param *>(pvParam)); }
    int GetCallbackSizeBytes() const override { return static_cast<int>(sizeof(Param)); }

private:
    Receiver *m_receiver;
    Handler m_handler;
};

// Declares, inside a class, a member function `func` taking `param *` and a member callback
// object (of the nested type CCallbackInternal_<func>) that routes Steam's `param` results
// to it for as long as the object lives.
#define STEAM_CALLBACK(thisclass, func, param)                                                 \
    struct CCallbackInternal_##func : CCallbackMember<thisclass, param> {                      \
        explicit CCallbackInternal_##func(thisclass *receiver)                                 \
            : CCallbackMember<thisclass, param>(receiver, &thisclass::func)                    \
        {                                                                                      \
        }                                                                                      \
    } m_steamcallback_##func{this};                                                            \
    void func(param *pParam)
