#include "depends/KeypadDispatchCenter.h"

#include <algorithm>

#include "depends/CFLayer.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"

using namespace engine;

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    // Lives until the process ends; handlers unregister long before that.
    static KeypadDispatchCenter* instance = new KeypadDispatchCenter();
    return instance;
}

void KeypadDispatchCenter::registerLayer(CFLayer* layer) {
    if (!layer) return;
    _layers.erase(std::remove(_layers.begin(), _layers.end(), layer), _layers.end());
    _layers.push_back(layer);
    listenForKeys();
}

void KeypadDispatchCenter::unregisterLayer(CFLayer* layer) {
    _layers.erase(std::remove(_layers.begin(), _layers.end(), layer), _layers.end());
    if (_layers.empty()) stopListening();
}

bool KeypadDispatchCenter::isRegistered(const CFLayer* layer) const {
    return std::find(_layers.begin(), _layers.end(), layer) != _layers.end();
}

bool KeypadDispatchCenter::dispatchBackKey() {
    // A handler may close layers (or open new ones) while it runs, so walk a copy and skip
    // whatever left the chain in the meantime.
    const std::vector<CFLayer*> snapshot = _layers;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!isRegistered(*it)) continue;
        // Held while it answers: closing itself must not free it under our feet.
        const RefPtr<CFLayer> layer(*it);
        if (layer->onBackKeyDown()) return true;
    }
    return false;
}

void KeypadDispatchCenter::listenForKeys() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (_listener) {
        // A director reset drops every listener, ours included.
        const std::vector<EventListener*> listeners = dispatcher->getEventListeners();
        if (std::find(listeners.begin(), listeners.end(), _listener.get()) != listeners.end()) {
            return;
        }
        _listener = nullptr;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](KeyCode key, Event*) {
        if (key == KeyCode::KEY_BACK) dispatchBackKey();
    };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    _listener = listener;
}

void KeypadDispatchCenter::stopListening() {
    if (!_listener) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
    _listener = nullptr;
}
