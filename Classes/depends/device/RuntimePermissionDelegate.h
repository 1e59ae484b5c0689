#pragma once

// Implemented by a scene that asks for a runtime permission and wants the answer.
class RuntimePermissionDelegate {
public:
    virtual ~RuntimePermissionDelegate() = default;
    virtual void onPermissionGrantedResult(int requestCode, bool granted) = 0;
};
