/*
 * Passes permission requests to a replaceable backend and hands the answers to a single result
 * function. The desktop backend grants on a later frame, while the recording one queues each
 * answer until it is told to give it.
 */
#include "depends/device/RuntimePermissionManager.h"

#include "depends/device/NextFrame.h"
#include "engine/base/Log.h"

void DesktopPermissionBackend::request(int requestCode, int permissionMask, Answer answer) {
    engine::log("permission: granting 0x%x for request %d", static_cast<unsigned>(permissionMask),
                requestCode);
    runOnNextFrame([answer, requestCode] { answer(requestCode, true); });
}

void RecordingPermissionBackend::request(int requestCode, int permissionMask, Answer answer) {
    _requests.push_back({requestCode, permissionMask});
    _pending.emplace_back(requestCode, std::move(answer));
}

bool RecordingPermissionBackend::answerNext(bool granted) {
    if (_pending.empty()) return false;
    // The code is passed by value, so it stays valid when the entry is erased.
    return answerNextWithCode(_pending.front().first, granted);
}

bool RecordingPermissionBackend::answerNextWithCode(int reportedCode, bool granted) {
    if (_pending.empty()) return false;
    // The entry leaves the queue before the answer runs, so a handler that asks again adds its
    // request behind the ones still waiting.
    Answer answer = std::move(_pending.front().second);
    _pending.erase(_pending.begin());
    answer(reportedCode, granted);
    return true;
}

RuntimePermissionManager::RuntimePermissionManager()
    : _backend(std::make_unique<DesktopPermissionBackend>()) {}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, int permissionMask) {
    // The result function is looked up when the answer comes, not when the request is made, so a
    // handler set in between receives it.
    _backend->request(requestCode, permissionMask, [this](int code, bool granted) {
        if (_result) {
            _result(code, granted);
        } else {
            engine::log("permission: answer to request %d with nobody listening", code);
        }
    });
}

void RuntimePermissionManager::setBackend(std::unique_ptr<PermissionBackend> backend) {
    // The backend is never left null, which lets requests and getBackend use it unchecked.
    _backend = backend ? std::move(backend) : std::make_unique<DesktopPermissionBackend>();
}
