#pragma once

/// An interface element's one-time set-up, called by the interface root once every window was
/// initialised, in hierarchy order, inactive elements included.
class IInitializableUI {
public:
    virtual ~IInitializableUI() = default;
    virtual void OnInitializeUI() = 0;
};
