#pragma once

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class ParticleSystemQuad;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine
class ScribbleShapeNode;
class NailDecoSprite;

// The design surface of one finger: a screen-sized transparent layer with a large finger whose
// nail takes painted polish (inside the nail's shape only), a sticker, gems (which may stick
// out of the nail) and decorations (cut at its outline), a cotton pad that wipes paint off,
// and a render of the finished nail for the hand. Owned by NailController while the salon is
// open; on stage only while a design screen shows it.
class FingerLayer : public engine::LayerColor {
public:
    // 0..4 are fingers 1..5 (the hand's nail bones are "f_nail_" + type + 1); 5 is none chosen
    // or, where the salon passes it, all fingers.
    enum FingerType { FINGER_1 = 0, FINGER_2, FINGER_3, FINGER_4, FINGER_5, FINGER_NONE };

    static constexpr int kStencilTag = 4387;
    static constexpr int kHandTipsTag = 11231;
    static constexpr int kTopZOrder = 65534;
    static constexpr float kGemMaxScale = 2.0f;
    static constexpr float kGemMinScale = 0.5f;
    static constexpr float kExtraHeight = 200;  // above the nail, in the container and render

    static constexpr const char* kDefaultFinger = "content/naildesign/fingers/finger_1.png";
    static constexpr const char* kNailArea = "content/naildesign/scrrible_rect.png";
    static constexpr const char* kDefaultStencil = "content/naildesign/stencil.png";
    static constexpr const char* kShadow = "content/naildesign/nail_shadow.png";
    static constexpr const char* kDefaultHighlight = "content/nailpreset/form_light/1_1.png";
    static constexpr const char* kRemoverBottle = "content/naildesign/nail_remover_d.png";
    static constexpr const char* kCottonPad = "content/naildesign/nail_cotton.png";
    static constexpr const char* kTouchParticle = "particle/nail_touch.plist";
    static constexpr const char* kAddParticle = "particle/dress.plist";
    static constexpr const char* kNoSticker = "content/naildesign/sticker_alpha.png";
    static constexpr const char* kHandTips = "content/public/hand_tips.png";
    static constexpr const char* kRemoverBrush = "content/brush_solid/solid_brush_old.png";
    static constexpr const char* kGemZoomHint = "animation/nail/nailzoom/zoom_motion.ExportJson";
    static constexpr const char* kDecorationZoomHint =
        "studio/animation/nailzoom/zoom_motion.ExportJson";

    // Null when the layer cannot be built.
    static FingerLayer* create(FingerType type);
    ~FingerLayer() override;
    using engine::LayerColor::init;
    bool initWithFingerType(FingerType type);

    // The layer's one-touch hooks: strokes on the nail while painting is on.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    virtual bool getPaintEnable() const { return _paintEnable; }
    virtual void setPaintEnable(bool enable) { _paintEnable = enable; }
    virtual engine::ClippingNode* getClipingNode() const { return _clipingNode; }
    virtual void setClipingNode(engine::ClippingNode* node) { _clipingNode = node; }
    virtual ScribbleShapeNode* getScribbleShapeNode() const { return _scribbleShapeNode; }
    virtual void setScribbleShapeNode(ScribbleShapeNode* node) { _scribbleShapeNode = node; }
    virtual engine::Sprite* getSticker() const { return _sticker; }
    virtual void setSticker(engine::Sprite* sticker) { _sticker = sticker; }
    virtual engine::LayerColor* getDecorateLayer() const { return _decorateLayer; }
    virtual void setDecorateLayer(engine::LayerColor* layer) { _decorateLayer = layer; }
    virtual engine::LayerColor* getGemLayer() const { return _gemLayer; }
    virtual void setGemLayer(engine::LayerColor* layer) { _gemLayer = layer; }
    virtual engine::Sprite* getHightLight() const { return _hightLight; }
    virtual void setHightLight(engine::Sprite* highlight) { _hightLight = highlight; }

    FingerType getFingerType() const { return _fingerType; }
    engine::Sprite* getFingerSprite() const { return _fingerSprite; }
    engine::LayerColor* getNailContainer() const { return _nailContainer; }
    engine::Sprite* getRemover() const { return _remover; }
    engine::Sprite* getCottonPad() const { return _cottonPad; }
    engine::ParticleSystemQuad* getTouchParticle() const { return _touchParticle; }
    // The nail's area in world coordinates, as the last nail shape was set.
    const engine::Rect& getActiveRect() const { return _activeRect; }
    const std::string& getBrushPath() const { return _brushPath; }
    const engine::Color4B& getTargetColor() const { return _targetColor; }

    // The finger picture; a picture that does not load keeps the one shown.
    void setFingerSkin(const std::string& path);
    // The nail's shape: its visible base, the clipping stencil and the active rectangle, which
    // every placed gem and decoration takes too. A picture that does not load keeps the shape.
    void setFingerStencil(const std::string& path);
    void setFingerHighLight(const std::string& path);
    void setUseBrush(const std::string& path);
    void setUseTargetColor(const engine::Color4B& color);
    // A polish: strokes now lay that picture onto the nail.
    void setStickerScribble(const std::string& path);
    // The sticker toggle: the same sticker twice in a row takes it off.
    void setStickerSkin(const std::string& path);
    // A pointing hand that strokes over the nail three times; never two at once.
    void showScribbleTips();
    void addGem(const std::string& path);
    void addDecorate(const std::string& path);
    // The removal handed to every gem and decoration: it shrinks and fades, then goes.
    void deleteSprite(engine::Ref* object);
    // Erase mode, from the touch that begins on the cotton pad to its end.
    void setRemover();
    void backRemover();

    // Copies from another finger: its paint (one draw), its sticker picture, and new gems and
    // decorations like its own (those already here go).
    void changeScribbleNodeSkin(ScribbleShapeNode* source);
    void changeStickerSkin(engine::Sprite* source);
    void changeDecorates(const std::vector<engine::Node*>& nodes);
    void changeGems(const std::vector<engine::Node*>& nodes);

    // The nail container drawn into a new texture of its size (the nail plus the band above).
    // Null without a renderer.
    engine::RenderTexture* renderDesignNail();

    // The zoom hint comes with the first gem or decoration of the process only.
    static bool _bFirstTips;

protected:
    FingerLayer() = default;

private:
    void initFinger();
    void initRemover();
    void initParticle();
    void initScribble();
    engine::Size nailSize() const;
    void placeDecoration(NailDecoSprite* deco, bool gem);
    NailDecoSprite* makeDecoration(const std::string& path);
    void showZoomHint(NailDecoSprite* deco, bool gem);
    void replaceDecorations(engine::LayerColor* layer, const std::vector<engine::Node*>& nodes);
    void updateActiveRects();
    void moveParticleTo(const engine::Vec2& worldPoint);
    void paintStroke(const engine::Vec2& from, const engine::Vec2& to);
    void onCottonPadTouch(int phase, engine::Touch* touch);

    bool _paintEnable = false;
    FingerType _fingerType = FINGER_NONE;
    engine::Size _visibleSize;
    engine::Sprite* _fingerSprite = nullptr;
    engine::LayerColor* _nailContainer = nullptr;
    engine::ClippingNode* _clipingNode = nullptr;
    ScribbleShapeNode* _scribbleShapeNode = nullptr;
    engine::Sprite* _sticker = nullptr;
    engine::LayerColor* _decorateLayer = nullptr;
    engine::LayerColor* _gemLayer = nullptr;
    engine::Sprite* _hightLight = nullptr;
    engine::Rect _activeRect;
    std::string _brushPath;
    engine::Color4B _targetColor{0, 0, 0, 0};
    engine::ParticleSystemQuad* _touchParticle = nullptr;
    engine::Sprite* _remover = nullptr;
    engine::Sprite* _cottonPad = nullptr;
};
