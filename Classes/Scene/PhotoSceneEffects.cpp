// The photo scene's six particle effects, switched by the check boxes of the particle bar,
// each starting with a voice.
#include "Scene/PhotoScene.h"
#include "base/GameData.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "myutils/UtilSet.h"

namespace {

// Turns clicks on the particle check boxes into effects that are switched on and off.
// onCheckBoxClick reads the effect number from the box's name, and playParticleSystem starts or
// stops the effect depending on whether _runningParticles already has an entry under that name.
// The map, not the box's own tick, decides what a click does. fillParticleFiles must have run
// first, because an empty list makes playParticleSystem refuse every number.
constexpr const char* kEffectBoxPrefix = "btn_particle_";
constexpr const char* kMagicSound = "sound/ui/magic.mp3";
constexpr const char* kEffectVoicePattern = "sound/model/show/photo_particle_%s%d.mp3";

// The voice family: "good" only beyond the two models the home screen offers.
const char* voiceFamily() {
    return GameData::getInstance()->getModelId() > 2 ? "good" : "bad";
}

}  // namespace

void PhotoScene::fillParticleFiles() {
    // The order matters: effect n uses entry n - 1, and startEffect gives the first entry a second
    // emitter.
    _particleFiles = {
        "particle/photo_fireworks_downup.plist",
        "particle/photo_heart.plist",
        "particle/particle24.plist",
        "particle/photo_golden_powder.plist",
        "particle/photo_particle2.plist",
        "particle/photo_particle1.plist",
    };
}

void PhotoScene::onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType) {
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box) return;
    const std::string name = box->getName();
    if (name.find(kEffectBoxPrefix) == std::string::npos) return;
    // The last character is the number, so "btn_particle_3" gives 3; a letter there falls outside
    // the range and is refused. The prefix found above guarantees that the name is not empty.
    const int n = name.back() - '0';
    if (n < 1 || n > kEffectCount) {
        engine::log("PhotoScene: %s names no effect", name.c_str());
        return;
    }
    // Played for switching off as well as on; the voice belongs to starting only.
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
    playParticleSystem(name, n);
}

engine::ParticleSystemQuad* PhotoScene::getRunningParticle(const std::string& checkBoxName) const {
    const auto found = _runningParticles.find(checkBoxName);
    return found == _runningParticles.end() ? nullptr : found->second.get();
}

void PhotoScene::playParticleSystem(const std::string& name, int n) {
    if (n < 1 || n > static_cast<int>(_particleFiles.size())) {
        engine::log("PhotoScene: there is no effect %d", n);
        return;
    }
    if (_runningParticles.count(name)) {
        stopEffect(name);
    } else {
        startEffect(name, n);
    }
}

// The name must be in the map, as the iterator is used unchecked; playParticleSystem tests this
// before calling.
void PhotoScene::stopEffect(const std::string& name) {
    const auto found = _runningParticles.find(name);
    found->second->removeFromParentAndCleanup(true);
    _runningParticles.erase(found);
    // Switching any effect off ends the second emitter of the first one too.
    if (_extraEmitter) {
        _extraEmitter->removeFromParentAndCleanup(true);
        _extraEmitter = nullptr;
    }
}

void PhotoScene::startEffect(const std::string& name, int n) {
    const std::string& file = _particleFiles[n - 1];
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file);
    // A failed load leaves no entry in the map, so the next click on the box tries to start it
    // again.
    if (!effect) {
        engine::log("PhotoScene: effect %d (%s) did not load", n, file.c_str());
        return;
    }
    if (n == 1) {
        // Fireworks rise from both sides: the same file again, further right.
        if (_extraEmitter) _extraEmitter->removeFromParentAndCleanup(true);
        _extraEmitter = engine::ParticleSystemQuad::create(file);
        if (_extraEmitter) {
            _extraEmitter->setSourcePosition(_extraEmitter->getSourcePosition() +
                                             engine::Vec2(kExtraEmitterShift, 0));
            addToContentLayer(_extraEmitter.get(), kEffectZOrder, 0);
        }
    }
    addToContentLayer(effect, kEffectZOrder, 0);
    _runningParticles[name] = effect;
    // The longest path, such as "sound/model/show/photo_particle_good3.mp3", takes 41 characters
    // and the closing zero, well within 96.
    char voice[96];
    std::snprintf(voice, sizeof voice, kEffectVoicePattern, voiceFamily(),
                  UtilSet::getInstance()->random(1, 3));
    playVoice(voice);
}
