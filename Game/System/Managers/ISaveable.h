#pragma once

/// Marks a component under the manager host whose saved members go into the save.
class ISaveable {
public:
    virtual ~ISaveable() = default;
};
