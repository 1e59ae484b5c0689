/*
 * Keeps a copy of each asked save and queues its answer, so that a test decides when and how the
 * save ends.
 */
#include "depends/device/InternalLibBackend.h"

void RecordingInternalLib::saveToAlbum(const engine::Image& picture, const std::string& albumName,
                                       SaveAnswer answer) {
    _saves.push_back({picture, albumName});
    _pending.push_back(std::move(answer));
}

bool RecordingInternalLib::answerNextSave(bool ok) {
    if (_pending.empty()) return false;
    // Taken off the queue before it runs, so the answer may itself ask for another save.
    SaveAnswer answer = std::move(_pending.front());
    _pending.erase(_pending.begin());
    if (answer) answer(ok);
    return true;
}
