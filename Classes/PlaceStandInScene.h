#pragma once

#include <string>

#include "depends/CFLayer.h"

namespace engine {
class Scene;
}

// Shown in place of a destination that is not built yet: the place's name on a plain
// background. The back key leaves through the loading road like a real place would: to the
// map, or from the map to the home screen.
class PlaceStandInScene : public CFLayer {
public:
    static PlaceStandInScene* create(const std::string& placeName);
    // A scene named after the place, holding its stand-in layer.
    static engine::Scene* createScene(const std::string& placeName);

    bool init(const std::string& placeName);
    bool onBackKeyDown() override;

    const std::string& getPlaceName() const { return _placeName; }

    static constexpr const char* kLabelName = "placeName";

private:
    void leave();

    std::string _placeName;
    bool _leaving = false;
};

// The stand-in scene of a destination.
engine::Scene* standInScene(const std::string& placeName);
