#pragma once

#include <gtest/gtest.h>

#include "Tests/Support/MenuScene.h"

/// The real menu scene (managers, interface, figures) on offline services and a data folder of its
/// own, with the errors the log received.
class MenuSceneFixture : public testing::Test, protected MenuScene {
protected:
    MenuSceneFixture()
        : MenuScene("devtools")
    {
    }
};
