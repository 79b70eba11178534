// TopBarField.h -- the hunting field with its top bar slid in and the intro over, one still bird
// on it and no birds spawning, for the top bar and prop column tests.
#pragma once

#include "field/FieldHarness.h"
#include "hud/GameTopLayer.h"

#include <gtest/gtest.h>

class TopBarField : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = h.startQuietField();
        top = scene->getTopLayer();
        ASSERT_NE(top, nullptr);
        fieldtest::FieldHarness::holdSpawning();
        h.engine().advanceSeconds(3.0); // slid in, intro done
        h.audio().clear();
    }

    fieldtest::FieldHarness h;
    GameScene* scene = nullptr;
    GameTopLayer* top = nullptr;
};
