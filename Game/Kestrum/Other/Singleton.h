#pragma once

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"

/// Base of the scene singletons: one registered, initialised object per concrete type T, found
/// on first request when someone asks before the object's own start.
template<class T> class Singleton : public Engine::Behaviour {
public:
    /// The registered object; when none is registered (or it was destroyed), the first active T
    /// in the loaded scenes is registered and initialised now. None when there is no such object.
    static Engine::Ref<T> Instance()
    {
        if (!instance) {
            instance = Engine::FindObjectOfType<T>();
            if (T* found = instance.Get())
                static_cast<Singleton&>(*found).Init();
        }
        return instance;
    }

    /// Goes through Instance, so asking may register and initialise an object.
    static bool IsExist() { return static_cast<bool>(Instance()); }

protected:
    bool IsInited() const { return isInited; }

    /// The one-time set-up of the concrete singleton.
    virtual void OnInit() = 0;

    void OnBegin() override
    {
        if (instance)
            return;
        instance = Engine::Ref<T>(static_cast<T*>(this));
        Init();
    }

private:
    void Init()
    {
        // Registration comes first, so an OnInit that asks for T::Instance gets this object.
        OnInit();
        if (isInited) {
            Engine::Destroy(&Object());
            Engine::Log::Error("Multiple init of " + Describe(instance));
            return;
        }
        isInited = true;
    }

    static std::string Describe(const Engine::Ref<T>& target)
    {
        if (!target)
            return "null";
        const Engine::TypeInfo* type = target->Type();
        return target->Object().Name() + " (" + (type ? type->Name() : std::string("?")) + ")";
    }

    static inline Engine::Ref<T> instance;
    bool isInited = false;
};
