#pragma once

#include <array>
#include <optional>
#include <string>

#include "depends/module/ToolBean.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

class OperateLogic;

// The phases of a tool that each run one effect.
enum class ToolPhase { Default = 0, Before, Using, After, Click };
constexpr int kToolPhaseCount = 5;

// The finger on a tool, kept by value: its id and where it is (world points). The engine's
// touch object is not kept, so nothing dangles when the event that carried it is gone.
struct ToolTouch {
    int id = 0;
    engine::Vec2 location;
    engine::Vec2 previous;
    engine::Vec2 start;
};

// A draggable tool: a normal picture (z 10), a selected one (z 20, hidden) and an in-use one
// (z 30, hidden), all at its centre; the tool takes the normal picture's size. The in-use
// picture is the one dragged: its anchor is the drag point, held under the finger. The
// response point (where the logic acts) and the action point (where the particle sits) are
// fractions of the in-use picture. Effects, logic, bean and touch state are given by the tool
// runtime (ToolManager).
class Tool : public engine::Node {
public:
    static constexpr int kDefaultImgZ = 10;
    static constexpr int kSelectImgZ = 20;
    static constexpr int kUseImgZ = 30;
    static constexpr int kNoName = -1;

    // Null (logged) when the normal picture is empty or does not load. An empty or missing
    // selected or in-use picture gives an empty sprite in its place, so effects can always
    // reach all three.
    static Tool* create(const std::string& defaultImg, const std::string& selectImg = "",
                        const std::string& useImg = "");
    bool init(const std::string& defaultImg, const std::string& selectImg,
              const std::string& useImg);
    ~Tool() override;

    engine::Sprite* getDefaultImg() const { return _defaultImg; }
    engine::Sprite* getSelectImg() const { return _selectImg; }
    engine::Sprite* getUseImg() const { return _useImg; }

    // Remembers where the three pictures are now; effects put them back there.
    void saveOriginPos();
    const engine::Vec2& getOriginDefault() const { return _originDefault; }
    const engine::Vec2& getOriginSelect() const { return _originSelect; }
    const engine::Vec2& getOriginUse() const { return _originUse; }

    void setToolTag(const std::string& tag) { _toolTag = tag; }
    const std::string& getToolTag() const { return _toolTag; }

    // Fractions of the in-use picture's size. The drag point is also its anchor.
    void setDragPoint(const engine::Vec2& point);
    const engine::Vec2& getDragPoint() const { return _dragPoint; }
    void setResponsePoint(const engine::Vec2& point) { _responsePoint = point; }
    const engine::Vec2& getResponsePoint() const { return _responsePoint; }
    void setActionPoint(const engine::Vec2& point) { _actionPoint = point; }
    const engine::Vec2& getActionPoint() const { return _actionPoint; }
    // The response and action points of the in-use picture, in world points.
    engine::Vec2 getResponseWorldPoint() const;
    engine::Vec2 getActionWorldPoint() const;

    // The bean goes to the tool's logic too, when it has one.
    void setToolBean(const ToolBean& bean);
    // Null when the tool has none.
    const ToolBean* getToolBean() const { return _bean ? &*_bean : nullptr; }

    OperateLogic* getLogic() const { return _logic.get(); }
    void setLogic(OperateLogic* logic);

    // Positions in the tool runtime's name lists (ToolManager::getEffectNames), kNoName when
    // unset. ToolManager::setToolEffect and setToolLogic fill them.
    int getEffectIndex(ToolPhase phase) const { return _effectIndex[static_cast<int>(phase)]; }
    void setEffectIndex(ToolPhase phase, int index) {
        _effectIndex[static_cast<int>(phase)] = index;
    }
    int getLogicIndex() const { return _logicIndex; }
    void setLogicIndex(int index) { _logicIndex = index; }

    // While locked the runtime runs none of the tool's effects and does not let it be touched.
    void setActionLock(bool locked) { _actionLock = locked; }
    bool isActionLocked() const { return _actionLock; }

    // The finger on the tool, while there is one.
    bool hasCurrentTouch() const { return _touch.has_value(); }
    const std::optional<ToolTouch>& getCurrentTouch() const { return _touch; }
    // Dragged: its logic gets the strokes.
    bool isInUse() const { return _inUse; }

    // Whether a world point falls on the tool's own rectangle (its normal picture's size).
    bool containsWorldPoint(const engine::Vec2& world) const;
    // Visible itself and all its ancestors, and on stage.
    bool isShownOnStage() const;

private:
    friend class ToolManager;

    engine::Sprite* makePicture(const std::string& path, int z, bool visible);
    // The in-use picture's drag point goes under the finger.
    void followTouch();

    engine::Sprite* _defaultImg = nullptr;  // children
    engine::Sprite* _selectImg = nullptr;
    engine::Sprite* _useImg = nullptr;
    engine::Vec2 _originDefault, _originSelect, _originUse;

    std::string _toolTag;
    engine::Vec2 _dragPoint{0.5f, 0.5f};
    engine::Vec2 _responsePoint{0.5f, 0.5f};
    engine::Vec2 _actionPoint{0.5f, 0.5f};

    std::optional<ToolBean> _bean;
    engine::RefPtr<OperateLogic> _logic;
    std::array<int, kToolPhaseCount> _effectIndex{kNoName, kNoName, kNoName, kNoName, kNoName};
    int _logicIndex = kNoName;
    bool _actionLock = false;

    // Touch state, written by the tool runtime.
    std::optional<ToolTouch> _touch;
    bool _inUse = false;
    float _moved = 0.0f;
};
