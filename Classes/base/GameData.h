#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

// The current makeover, shared by every scene: scenes are rebuilt on each visit, so whatever
// one decides and a later one shows lives here. One record per process, never freed.
class GameData : public engine::Ref {
public:
    static GameData* getInstance();

    ~GameData() override;

    // The rendered face; the record holds one reference on it.
    virtual engine::Sprite* getMakeUpSprite() const { return _makeUpSprite; }
    virtual void setMakeUpSprite(engine::Sprite* sprite);

    // "good" or "bad" followed by the item number.
    virtual std::string getHairstr() const { return _hairName; }
    virtual void setHairstr(const std::string& name) { _hairName = name; }

    // The dressed model as the dress-up scene left it; the record holds one reference on it.
    virtual engine::spine::SkeletonAnimation* getGameSpine() const { return _gameSpine; }
    virtual void setGameSpine(engine::spine::SkeletonAnimation* spine);

    // 1 or 2 once the player has chosen, 0 before.
    virtual int getModelId() const { return _modelId; }
    virtual void setModelId(int id) { _modelId = id; }

    virtual long getEyeId() const { return _eyeId; }
    virtual void setEyeId(long id) { _eyeId = id; }
    virtual std::string getEyeStr() const { return _eyeName; }
    virtual void setEyeStr(const std::string& name) { _eyeName = name; }

    virtual long getEarringId() const { return _earringId; }
    virtual void setEarringId(long id) { _earringId = id; }
    virtual std::string getEarringStr() const { return _earringName; }
    virtual void setEarringStr(const std::string& name) { _earringName = name; }

    virtual long getNecklaceId() const { return _necklaceId; }
    virtual void setNecklaceId(long id) { _necklaceId = id; }
    virtual std::string getNecklaceStr() const { return _necklaceName; }
    virtual void setNecklaceStr(const std::string& name) { _necklaceName = name; }

    virtual long getHeadwearId() const { return _headwearId; }
    virtual void setHeadwearId(long id) { _headwearId = id; }
    virtual std::string getHeadwearStr() const { return _headwearName; }
    virtual void setHeadwearStr(const std::string& name) { _headwearName = name; }

    // Back to the defaults, all but the model: each trip out of the map starts afresh with
    // the same model.
    void clearAllData();

    static constexpr const char* kDefaultHair = "bad1";

private:
    GameData() = default;

    static GameData* m_pGameData;

    engine::Sprite* _makeUpSprite = nullptr;
    std::string _hairName = kDefaultHair;
    engine::spine::SkeletonAnimation* _gameSpine = nullptr;
    int _modelId = 0;
    long _eyeId = 0;
    std::string _eyeName;
    long _earringId = 0;
    std::string _earringName;
    long _necklaceId = 0;
    std::string _necklaceName;
    long _headwearId = 0;
    std::string _headwearName;
};
