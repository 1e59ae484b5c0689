#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace spine {

// A Spine skeleton on stage: poses itself from its animation tracks every frame while it is
// running and draws its slots' attachments in draw order. The skeleton's origin is the node's
// origin; skeleton coordinates are the node's own coordinates. Its content size stays zero,
// so the anchor point never shifts it; getSkeletonBounds() gives the drawn box.
class SkeletonAnimation : public Node {
public:
    // Null (with a log line) when the skeleton or the atlas cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJson,
                                                 const std::string& atlasFile, float scale = 1.0f);
    // Shares skeleton data and atlas already read (the node keeps them alive).
    static SkeletonAnimation* createWithData(std::shared_ptr<SkeletonData> data,
                                             std::shared_ptr<Atlas> atlas);

    bool initWithJsonFile(const std::string& skeletonJson, const std::string& atlasFile,
                          float scale);
    bool initWithData(std::shared_ptr<SkeletonData> data, std::shared_ptr<Atlas> atlas);

    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }
    Atlas* getAtlas() const { return _atlas.get(); }
    const SkeletonData* getSkeletonData() const { return _data.get(); }

    // --- tracks ---
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    void setTimeScale(float scale) { _state->timeScale = scale; }
    float getTimeScale() const { return _state->timeScale; }
    void setStartListener(AnimationState::TrackListener listener);
    void setEndListener(AnimationState::TrackListener listener);
    void setCompleteListener(AnimationState::CompleteListener listener);

    // --- pose ---
    Slot* findSlot(const std::string& name) const { return _skeleton->findSlot(name); }
    Bone* findBone(const std::string& name) const { return _skeleton->findBone(name); }
    bool setSkin(const std::string& name);
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    Attachment* getAttachment(const std::string& slotName, const std::string& name) const;
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Recomputes bone world transforms and the slots' region corners now (the per-frame
    // update does this after posing).
    void updateWorldTransform();

    // The box around every drawn attachment, in the node's coordinates.
    Rect getSkeletonBounds() const;
    // The drawn box in the parent's space (the skeleton has no content size of its own), so
    // touch boxes follow the figure as it is posed now; the content box while nothing shows.
    Rect getBoundingBox() const override;

    // Advances the tracks by dt, poses the skeleton and records each slot's region corners.
    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

    // The blend function the renderer gets for a slot's blend mode.
    static BlendFunc blendFuncFor(BlendMode mode, bool premultipliedAlpha);

    SkeletonAnimation() = default;

private:
    void recordRegionCorners();
    Color tintFor(const Slot& slot, const Color& attachmentColor) const;
    void drawRegion(Renderer& renderer, const AffineTransform& toWorld, Slot& slot,
                    RegionAttachment& region);
    void drawMesh(Renderer& renderer, const AffineTransform& toWorld, const Slot& slot,
                  const MeshAttachment& mesh);

    std::shared_ptr<Atlas> _atlas;
    std::shared_ptr<SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::vector<float> _worldVertices;
    std::vector<Vertex> _meshVertices;
};

}  // namespace spine
}  // namespace engine
