#pragma once

#include <memory>
#include <string>
#include <vector>

#include "depends/device/InternalLibBackend.h"

// The device services the game calls: album save, alert, e-mail composer, rating page and the
// storage path. What the device does is up to the installed backend (the desktop's by
// default).
class ZQVInternalLibManager {
public:
    using SaveAnswer = InternalLibBackend::SaveAnswer;

    // Saves a picture into the named album; `answer` gets the outcome on a later frame (the
    // picture is copied, so the caller may drop it at once).
    static void saveToAlbum(const engine::Image& picture, SaveAnswer answer,
                            const std::string& albumName);
    // Saves the PNG or JPEG file at `picturePath` (one that cannot be read answers false).
    static void saveToAlbum(const std::string& picturePath, SaveAnswer answer,
                            const std::string& albumName);
    static void popAlertDialog(const std::string& text);
    // Opens the e-mail composer with the file at `filePath` attached.
    static void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                    const std::string& filePath);
    static void rateUs();
    // The writable storage folder, without a trailing "/".
    static std::string getStoragePath();

    // Replaces the device; null goes back to the desktop's.
    static void setBackend(std::unique_ptr<InternalLibBackend> backend);
    static InternalLibBackend& getBackend();
};
