#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace spine {

class Skeleton;

// How a key eases into the next one: straight, held until the next key, or a cubic Bezier
// through (0,0), (cx1,cy1), (cx2,cy2), (1,1).
struct Curve {
    enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    // Maps the linear fraction between two keys to the eased one.
    float apply(float t) const;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    // Poses the skeleton at `time` (seconds into the animation).
    virtual void apply(Skeleton& skeleton, float time) const = 0;
};

// Keys with times and a fixed number of values each.
class KeyedTimeline : public Timeline {
public:
    KeyedTimeline(int valuesPerKey) : _valuesPerKey(valuesPerKey) {}
    void addKey(float time, const std::vector<float>& values, Curve curve);
    int getKeyCount() const { return static_cast<int>(_times.size()); }
    float getDuration() const { return _times.empty() ? 0 : _times.back(); }

protected:
    // Values at `time` into `out`; false before the first key.
    bool sample(float time, float* out) const;
    // Like sample(), but angles take the short way round.
    bool sampleAngle(float time, float& out) const;

private:
    int findKeyBefore(float time) const;

    int _valuesPerKey;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<Curve> _curves;
};

class RotateTimeline : public KeyedTimeline {
public:
    explicit RotateTimeline(int boneIndex) : KeyedTimeline(1), _boneIndex(boneIndex) {}
    void apply(Skeleton& skeleton, float time) const override;

private:
    int _boneIndex;
};

class TranslateTimeline : public KeyedTimeline {
public:
    enum class Kind { Translate, Scale, Shear };
    TranslateTimeline(Kind kind, int boneIndex)
        : KeyedTimeline(2), _kind(kind), _boneIndex(boneIndex) {}
    void apply(Skeleton& skeleton, float time) const override;

private:
    Kind _kind;
    int _boneIndex;
};

class ColorTimeline : public KeyedTimeline {
public:
    explicit ColorTimeline(int slotIndex) : KeyedTimeline(4), _slotIndex(slotIndex) {}
    void apply(Skeleton& skeleton, float time) const override;

private:
    int _slotIndex;
};

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slotIndex) : _slotIndex(slotIndex) {}
    // An empty name hides the slot's attachment from that key on.
    void addKey(float time, const std::string& attachmentName);
    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const { return _times.empty() ? 0 : _times.back(); }

private:
    int _slotIndex;
    std::vector<float> _times;
    std::vector<std::string> _names;
};

// Per key, the order of the slots (slot indices in draw order); an empty order is the setup's.
class DrawOrderTimeline : public Timeline {
public:
    void addKey(float time, std::vector<int> order);
    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const { return _times.empty() ? 0 : _times.back(); }

private:
    std::vector<float> _times;
    std::vector<std::vector<int>> _orders;
};

class Animation {
public:
    Animation(std::string name, float duration) : _name(std::move(name)), _duration(duration) {}
    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    void addTimeline(std::unique_ptr<Timeline> timeline) {
        _timelines.push_back(std::move(timeline));
    }
    // Poses the skeleton at `time`; a looping animation wraps the time around its duration.
    void apply(Skeleton& skeleton, float time, bool loop) const;

private:
    std::string _name;
    float _duration;
    std::vector<std::unique_ptr<Timeline>> _timelines;
};

}  // namespace spine
}  // namespace engine
