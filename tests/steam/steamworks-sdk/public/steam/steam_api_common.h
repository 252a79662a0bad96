/*
 * Provides callback plumbing in the SDK's shape. A CCallback registers itself with
 * SteamAPI_RegisterCallback for its struct's k_iCallback when constructed and unregisters when
 * destroyed, so an owner receives answers for exactly its lifetime. Run casts the delivered
 * pointer back to the struct and calls the owner's member function.
 */
#pragma once
// Callback machinery in the SDK's shape: a base class, member callbacks and STEAM_CALLBACK.
#include "steamclientpublic.h"

#define S_API extern "C"
// Opens a callback struct carrying its id as k_iCallback; STEAM_CALLBACK_END closes it.
#define STEAM_CALLBACK_BEGIN(name, id) struct name { enum { k_iCallback = id };
#define STEAM_CALLBACK_END() };
enum { k_iSteamUserCallbacks = 100 };

class CCallbackBase {
public:
    CCallbackBase() : m_nCallbackFlags(0), m_iCallback(0) {}
    virtual void Run(void *pvParam) = 0;
    // The form with an I/O failure flag and a call handle; CCallback ignores both and forwards to
    // the one-argument Run.
    virtual void Run(void *pvParam, bool bIOFailure, unsigned long long hSteamAPICall) = 0;
    int GetICallback() { return m_iCallback; }
    virtual int GetCallbackSizeBytes() = 0;

protected:
    enum { k_ECallbackFlagsRegistered = 0x01, k_ECallbackFlagsGameServer = 0x02 };
    unsigned char m_nCallbackFlags;
    int m_iCallback;
};

S_API void SteamAPI_RegisterCallback(class CCallbackBase *pCallback, int iCallback);
S_API void SteamAPI_UnregisterCallback(class CCallbackBase *pCallback);

template <class T, class P>
class CCallback : public CCallbackBase {
public:
    typedef void (T::*func_t)(P *);
    CCallback(T *pObj, func_t func) : m_pObj(pObj), m_Func(func) { SteamAPI_RegisterCallback(this, P::k_iCallback); }
    ~CCallback() { SteamAPI_UnregisterCallback(this); }
    void Run(void *pvParam) override { (m_pObj->*m_Func)(static_cast<P *>(pvParam)); }
    void Run(void *pvParam, bool, unsigned long long) override { Run(pvParam); }
    int GetCallbackSizeBytes() override { return sizeof(P); }

private:
    T *m_pObj;
    func_t m_Func;
};

// Declares the registering member and the handler together. owner() finds the enclosing object by
// subtracting the member's offset within thisclass from the member's own address.
#define STEAM_CALLBACK(thisclass, func, param)                                              \
    struct CCallbackInternal_##func : private CCallback<thisclass, param> {                 \
        CCallbackInternal_##func() : CCallback<thisclass, param>(owner(), &thisclass::func) {} \
        thisclass *owner() { return reinterpret_cast<thisclass *>(reinterpret_cast<char *>(this) - offsetof(thisclass, m_steamcallback_##func)); } \
    } m_steamcallback_##func;                                                               \
    void func(param *pParam)
