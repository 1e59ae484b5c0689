#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

// An ellipse in the target's parent space: half-axis a along x, b along y, around centre.
struct EllipseConfig {
    float a = 0.0f;
    float b = 0.0f;
    engine::Vec2 centre;
};

// Carries a node along an ellipse from a start angle through a signed sweep, turning it so
// that its up direction points away from the centre. Angles are in degrees, 0 to the right,
// 90 up; the node's rotation is 90 minus its angle, so a node's angle on the path can be read
// back as 90 - rotation. The configuration is copied: later changes to the caller's record
// do not move a running action.
class EllipseMoveBy : public engine::ActionInterval {
public:
    static EllipseMoveBy* create(float duration, const EllipseConfig& config, float startAngle,
                                 float deltaAngle);
    bool initWithDuration(float duration, const EllipseConfig& config, float startAngle,
                          float deltaAngle);
    ~EllipseMoveBy() override;

    void update(float t) override;
    EllipseMoveBy* clone() const override;
    // The same path swept back from its end.
    EllipseMoveBy* reverse() const override;

    const EllipseConfig& getConfig() const { return _config; }
    float getStartAngle() const { return _startAngle; }
    float getDeltaAngle() const { return _deltaAngle; }

protected:
    EllipseMoveBy() = default;

    EllipseConfig _config;
    float _startAngle = 0.0f;
    float _deltaAngle = 0.0f;
};

// An EllipseMoveBy given by its end angle: from -180 to -100 sweeps +80 (counter-clockwise
// on screen), from 0 to -80 sweeps -80 (clockwise).
class EllipseMoveTo : public EllipseMoveBy {
public:
    static EllipseMoveTo* create(float duration, const EllipseConfig& config, float fromAngle,
                                 float toAngle);
    bool initWithDuration(float duration, const EllipseConfig& config, float fromAngle,
                          float toAngle);
    ~EllipseMoveTo() override;

    EllipseMoveTo* clone() const override;
    EllipseMoveTo* reverse() const override;

    float getEndAngle() const { return _endAngle; }

private:
    EllipseMoveTo() = default;

    float _endAngle = 0.0f;
};
