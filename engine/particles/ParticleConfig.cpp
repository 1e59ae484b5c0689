/*
 * Turns a particle plist into a ParticleConfig. The file's text is parsed into a dictionary, the
 * numeric keys are read in one pass, and only then are the values checked, converted to integers
 * and enums, and completed with a derived emission rate and the picture. Errors travel up as text,
 * and loadParticleConfigFile logs them with the path.
 */
#include "engine/particles/ParticleConfig.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/particles/ParticleTextureData.h"
#include "engine/particles/Plist.h"
#include "engine/skeleton/ResourceText.h"

namespace engine {

namespace {

// More would be a broken file rather than an effect.
constexpr int kMostParticles = 100000;

// Reads numbers, remembering the first key whose value is not one.
class NumberReader {
public:
    explicit NumberReader(const PlistDict& dict) : _dict(dict) {}

    // `out` is passed into the lookup and overwritten only when that succeeds, so a failed key
    // leaves the field as it was. Reading goes on after a failure; the caller has to check
    // badKey() once at the end.
    void operator()(const char* key, float& out) {
        float value = 0;
        if (!_dict.number(key, out, value)) {
            if (_badKey.empty()) _badKey = key;
            return;
        }
        out = value;
    }

    void color(const char* prefix, ParticleColor& out) {
        const std::string p(prefix);
        (*this)((p + "Red").c_str(), out.r);
        (*this)((p + "Green").c_str(), out.g);
        (*this)((p + "Blue").c_str(), out.b);
        (*this)((p + "Alpha").c_str(), out.a);
    }

    const std::string& badKey() const { return _badKey; }

private:
    // Held by reference, so the dictionary must outlive the reader.
    const PlistDict& _dict;
    std::string _badKey;
};

}  // namespace

// Many fields are written before the checks run, so after a false return `c` may be partly filled
// and should be discarded.
bool readParticleConfig(const PlistDict& dict, ParticleConfig& c, std::string& error) {
    NumberReader read(dict);
    float maxParticles = 0;
    float emitterType = 0;
    float positionType = 0;
    // The integer and enum settings pass through float locals because the reader handles only
    // floats. Starting these two from the config hands its present blend factors to the lookup.
    float blendSource = static_cast<float>(c.blendSource);
    float blendDestination = static_cast<float>(c.blendDestination);
    float yFlipped = 1;
    read("maxParticles", maxParticles);
    read("duration", c.duration);
    read("emitterType", emitterType);
    read("positionType", positionType);
    read("angle", c.angle);
    read("angleVariance", c.angleVariance);
    read("particleLifespan", c.lifespan);
    read("particleLifespanVariance", c.lifespanVariance);
    read("startParticleSize", c.startSize);
    read("startParticleSizeVariance", c.startSizeVariance);
    read("finishParticleSize", c.finishSize);
    read("finishParticleSizeVariance", c.finishSizeVariance);
    read("rotationStart", c.rotationStart);
    read("rotationStartVariance", c.rotationStartVariance);
    read("rotationEnd", c.rotationEnd);
    read("rotationEndVariance", c.rotationEndVariance);
    read.color("startColor", c.startColor);
    read.color("startColorVariance", c.startColorVariance);
    read.color("finishColor", c.finishColor);
    read.color("finishColorVariance", c.finishColorVariance);
    read("sourcePositionx", c.sourceX);
    read("sourcePositiony", c.sourceY);
    read("sourcePositionVariancex", c.sourceVarianceX);
    read("sourcePositionVariancey", c.sourceVarianceY);
    read("gravityx", c.gravityX);
    read("gravityy", c.gravityY);
    read("speed", c.speed);
    read("speedVariance", c.speedVariance);
    read("radialAcceleration", c.radialAcceleration);
    read("radialAccelVariance", c.radialAccelerationVariance);
    read("tangentialAcceleration", c.tangentialAcceleration);
    read("tangentialAccelVariance", c.tangentialAccelerationVariance);
    read("maxRadius", c.maxRadius);
    read("maxRadiusVariance", c.maxRadiusVariance);
    read("minRadius", c.minRadius);
    read("minRadiusVariance", c.minRadiusVariance);
    read("rotatePerSecond", c.rotatePerSecond);
    read("rotatePerSecondVariance", c.rotatePerSecondVariance);
    read("blendFuncSource", blendSource);
    read("blendFuncDestination", blendDestination);
    read("yCoordFlipped", yFlipped);
    read("emissionRate", c.emissionRate);
    if (!read.badKey().empty()) {
        error = "value of " + read.badKey() + " is not a number";
        return false;
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too. The test comes before the cast to int below, which therefore stays in range; a fraction
    // is then cut off, so 250.7 becomes 250.
    if (!(maxParticles >= 1 && maxParticles <= kMostParticles)) {
        error = "maxParticles must be from 1 to " + std::to_string(kMostParticles);
        return false;
    }
    // The upper bound keeps the later cast to unsigned in range, and float holds whole numbers of
    // this size exactly.
    const auto isGLFactor = [](float f) { return f >= 0 && f <= 0xFFFF; };
    if (!isGLFactor(blendSource) || !isGLFactor(blendDestination)) {
        error = "blend factors are not GL factors";
        return false;
    }
    if (emitterType != 0 && emitterType != 1) {
        error = "unknown emitterType";
        return false;
    }
    if (positionType < 0 || positionType > 2) {
        error = "unknown positionType";
        return false;
    }
    c.maxParticles = static_cast<int>(maxParticles);
    c.emitterType = static_cast<ParticleConfig::EmitterType>(static_cast<int>(emitterType));
    c.positionType = static_cast<ParticleConfig::PositionType>(static_cast<int>(positionType));
    c.blendSource = static_cast<unsigned>(blendSource);
    c.blendDestination = static_cast<unsigned>(blendDestination);
    // Only exactly -1 marks a flipped picture; the local starts at 1, meaning not flipped.
    c.yCoordFlipped = yFlipped == -1;
    // Tests for the key and not for a zero value, so an explicit rate of 0 is kept and emits
    // nothing. Otherwise the rate is what keeps the system full: 200 particles living 4 seconds
    // give 50 a second. It needs the converted maxParticles from above.
    if (!dict.has("emissionRate")) {
        // A lifespan of 0 asks for the whole system at once: an unbounded rate emits up to the
        // maximum in the first update, as the usual runtimes do.
        c.emissionRate =
            c.lifespan > 0 ? c.maxParticles / c.lifespan : std::numeric_limits<float>::infinity();
    }
    c.textureFileName = dict.text("textureFileName");
    const std::string inlinePicture = dict.text("textureImageData");
    // A plist without inline data skips the decoding and is still valid; only data that is present
    // and cannot be decoded fails the whole config.
    if (!inlinePicture.empty() && !decodeTextureImageData(inlinePicture, c.textureImage)) {
        error = "textureImageData is not a base64 picture";
        return false;
    }
    return true;
}

bool loadParticleConfigFile(const std::string& path, ParticleConfig& config) {
    std::string xml;
    if (!readResourceText(path, xml)) {
        engine::log("Particles: cannot read %s", path.c_str());
        return false;
    }
    PlistDict dict;
    std::string error;
    // The short-circuit keeps an unparsed dictionary from being read, and `error` then holds the
    // message of whichever step failed.
    if (!parsePlist(xml, dict, error) || !readParticleConfig(dict, config, error)) {
        engine::log("Particles: %s is not a particle file (%s)", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
