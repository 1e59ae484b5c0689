#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "support/VirtualTime.h"

namespace nodehelper_test {

// A running scene on virtual time with a 640x960 view, the headless renderer when this
// machine has one, and the engine log captured.
class NodeHelperTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void touchBegin(const engine::Vec2& point, int id = 1);
    void touchMove(const engine::Vec2& point, int id = 1);
    void touchEnd(const engine::Vec2& point, int id = 1);
    void touchCancel(const engine::Vec2& point, int id = 1);
    void tap(const engine::Vec2& point, int id = 1);

    // A full-screen layer behind everything that counts the touches that reach it.
    void addTouchCounterBehind();
    int touchesBehind() const { return _touchesBehind; }

    int countLog(const std::string& text) const;

    testsupport::VirtualTime time;
    engine::Scene* scene = nullptr;

private:
    std::vector<std::string> _log;
    int _touchesBehind = 0;
};

}  // namespace nodehelper_test
