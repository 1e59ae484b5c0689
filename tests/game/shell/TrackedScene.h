#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace shell_test {

// A scene that writes its construction ("Name") and destruction ("~Name") into a list, so a
// test can tell which scenes existed at the same time.
class TrackedScene : public engine::Scene {
public:
    static TrackedScene* create(const std::string& name, std::vector<std::string>& events) {
        auto* scene = new TrackedScene(name, events);
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->setName(name);
        scene->autorelease();
        return scene;
    }
    ~TrackedScene() override { _events.push_back("~" + getName()); }

private:
    TrackedScene(const std::string& name, std::vector<std::string>& events) : _events(events) {
        _events.push_back(name);
    }
    std::vector<std::string>& _events;
};

}  // namespace shell_test
