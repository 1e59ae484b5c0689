#pragma once

#include <vector>

#include "engine/base/Ref.h"

class CFLayer;

namespace engine {
class EventListenerKeyboard;
}  // namespace engine

// The back-key chain. Layers (CFLayer) register when they enter the stage and unregister when they
// leave; when the back key is released the registered layers are asked newest first until one
// returns true. One engine keyboard listener serves the whole chain; it exists while the chain
// is not empty.
class KeypadDispatchCenter {
public:
    static KeypadDispatchCenter* getInstance();

    // Registering a layer that is already in the chain moves it to the front.
    void registerLayer(CFLayer* layer);
    void unregisterLayer(CFLayer* layer);
    bool isRegistered(const CFLayer* layer) const;
    size_t getLayerCount() const { return _layers.size(); }

    // What a back-key release does; true when some handler took it.
    bool dispatchBackKey();

private:
    KeypadDispatchCenter() = default;
    void listenForKeys();
    void stopListening();

    std::vector<CFLayer*> _layers;  // oldest first; a layer leaves before it dies
    engine::RefPtr<engine::EventListenerKeyboard> _listener;
};
