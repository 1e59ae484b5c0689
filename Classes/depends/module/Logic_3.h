#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "depends/module/OperateLogic.h"
#include "engine/armature/Armature.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

// Bubbles where a stroke passes over the opaque pixels of a bone's picture. The area is a
// rectangle in world points with a pixel image of the picture at that size (RGBA, rows top
// down); a point is in it when it lies in the rectangle and the pixel under it is not wholly
// transparent. The stock logic: the plain refresh and the area of the bone named by boneName
// at its picture's own size; a move that starts in the area makes a bubble of the targetPath
// picture there (createBubbles, while the bubble flag is set); "logic_begin" at touch down and
// "logic_done" at touch end with the boneName, whatever the model. A model that is no armature
// gives no area, silently.
class Logic_3 : public OperateLogic {
public:
    static constexpr int kBubbleZ = -1;
    static constexpr float kBubbleStartScale = 0.1f;
    static constexpr float kBubbleGrowSeconds = 0.1f;

    static Logic_3* createRuntime();

    // The bubble flag starts set.
    bool init() override;
    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    bool isInRect(const engine::Vec2& worldPoint) const;
    // Sets the bubble flag (a timer's callback).
    void canCreateBubbles(float dt);
    virtual void createBubbles(const engine::Vec2& worldPoint);

    bool hasArea() const { return _hasArea; }
    const engine::Rect& getArea() const { return _area; }
    int getAreaPixelsWide() const { return _areaWidth; }
    int getAreaPixelsHigh() const { return _areaHeight; }
    bool canMakeBubble() const { return _canMakeBubble; }
    const std::string& getBubblePath() const { return _bubblePath; }
    engine::Armature* getArmature() const { return _armature.get(); }

protected:
    // The bubble picture and the area of the bone named by boneName: its picture at its own
    // size, or at the bone's setup scale.
    void readBoneArea(bool atSetupScale);
    // The area of a bone's sprite display drawn at `scaleX` x `scaleY` of its size: its world
    // box, sized by the scales' magnitudes, and the sprite's frame drawn that size and read
    // back. No area (logged) when either side comes under one pixel.
    void setAreaFromSprite(engine::Sprite* sprite, float scaleX, float scaleY);
    // A bubble of the bubble picture at a world point, in the logic's node at z -1, growing
    // from 0.1 to `scale` in 0.1 s, added to the results; null when it cannot be made.
    engine::Sprite* makeBubble(const engine::Vec2& worldPoint, float scale);

    engine::RefPtr<engine::Armature> _armature;
    bool _canMakeBubble = false;
    bool _hasArea = false;
    engine::Rect _area;
    std::string _bubblePath;
    std::vector<uint8_t> _areaPixels;
    int _areaWidth = 0;
    int _areaHeight = 0;
};
