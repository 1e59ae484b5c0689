#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "depends/component/SingleTon.h"

// The device side of runtime permissions. `answer` is called on a later frame, never inside
// the request, with the request code the device reports.
class PermissionBackend {
public:
    using Answer = std::function<void(int requestCode, bool granted)>;
    virtual ~PermissionBackend() = default;
    virtual void request(int requestCode, int permissionMask, Answer answer) = 0;
};

// The desktop grants every permission, answering on the next frame.
class DesktopPermissionBackend : public PermissionBackend {
public:
    void request(int requestCode, int permissionMask, Answer answer) override;
};

// A device for tests: records the requests; each waits until the test answers it.
class RecordingPermissionBackend : public PermissionBackend {
public:
    struct Request {
        int requestCode;
        int permissionMask;
    };
    void request(int requestCode, int permissionMask, Answer answer) override;
    // Answers the oldest waiting request, with its own code or with `reportedCode` when the
    // device reports another one. False when none waits.
    bool answerNext(bool granted);
    bool answerNextWithCode(int reportedCode, bool granted);
    size_t pendingRequests() const { return _pending.size(); }
    const std::vector<Request>& requests() const { return _requests; }

private:
    std::vector<Request> _requests;
    std::vector<std::pair<int, Answer>> _pending;
};

// Asks the device for permissions; the answer goes to the result function set at the time
// the answer arrives (a scene sets it to its own handler just before asking).
class RuntimePermissionManager : public SingleTon<RuntimePermissionManager> {
public:
    using ResultCallback = std::function<void(int requestCode, bool granted)>;

    // The permission needed to save pictures (the camera roll).
    static constexpr int kPhotoLibraryPermission = 0x800000;

    RuntimePermissionManager();

    void setPermissionResultCallback(ResultCallback callback) { _result = std::move(callback); }
    const ResultCallback& getPermissionResultCallback() const { return _result; }

    void requestRuntimePermissions(int requestCode, int permissionMask);

    // Replaces the device; null goes back to the desktop's.
    void setBackend(std::unique_ptr<PermissionBackend> backend);
    PermissionBackend& getBackend() { return *_backend; }

private:
    std::unique_ptr<PermissionBackend> _backend;
    ResultCallback _result;
};
