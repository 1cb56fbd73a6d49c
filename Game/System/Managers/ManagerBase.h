#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Find.h"
#include "Game/System/Managers/ISaveable.h"

/// The base of every manager: one registered object per type T, found and initialised on first
/// request, so a manager asked for before its own enable is ready when the caller gets it.
///
/// The object is registered before OnInit runs, so a request for it during its own OnInit (directly
/// or through others) returns it without a second search or a second OnInit.
template<class T> class ManagerBase : public Engine::Behaviour, public ISaveable {
public:
    /// The registered manager; finds and initialises the first active one when none is. Using the
    /// result throws when no active object of type T exists.
    static Engine::Ref<T> Instance()
    {
        if (!instance)
            if (Engine::Ref<T> found = Engine::FindObjectOfType<T>())
                found->Init();
        return instance;
    }

    /// The one-time set-up; a second object of the same type is never registered nor initialised.
    void Init()
    {
        if (isInited || instance)
            return;
        instance = Engine::Ref<T>(static_cast<T*>(this));
        OnInit();
        isInited = true;
    }

protected:
    virtual void OnInit() = 0;

    void OnEnable() override
    {
        if (!isInited)
            Init();
    }
    void OnBegin() override
    {
        if (!isInited)
            Init();
    }

private:
    static inline Engine::Ref<T> instance; ///< None until registered, and again once destroyed.
    bool isInited = false;                 ///< OnInit has run for this object.
};
