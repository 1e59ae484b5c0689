#pragma once

#include "SceneController.h"
#include "depends/component/SingleTon.h"

// The one place where a scene asks for another. Every operation hands a factory of its
// destination to the loading road; the destination is built when the loading scene is left.
class SceneEnterController : public SingleTon<SceneEnterController> {
public:
    void enterHomeSceneFromSplash();
    void enterHomeScene();
    void enterMapScene();
    void enterMakeupScene();
    void enterDressScene();
    void enterPhotoScene();
    void enterMiniOne();  // nail salon
    void enterMiniTwo();  // headpiece designer

    // The loading road: a loading scene with its layer, the factory handed to the controller,
    // and a fade into the loading scene.
    void transitionScene(const SceneController::SceneFactory& factory);

    static constexpr float kFadeSeconds = 1.0f;
};
