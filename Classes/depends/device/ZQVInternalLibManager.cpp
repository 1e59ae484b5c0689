/*
 * Forwards the game's device calls to one shared backend, which is made on first use and can be
 * swapped at run time. The storage path is the exception: it comes from the file utility, whatever
 * backend is installed.
 */
#include "depends/device/ZQVInternalLibManager.h"

#include "depends/component/FileUtility.h"

namespace {

// Being a local static, the backend exists as soon as anything asks for it, even during the
// start-up of other statics. It is returned by reference so that setBackend can replace the
// pointer itself.
std::unique_ptr<InternalLibBackend>& currentBackend() {
    static std::unique_ptr<InternalLibBackend> backend = std::make_unique<DesktopInternalLib>();
    return backend;
}

}  // namespace

void ZQVInternalLibManager::saveToAlbum(const engine::Image& picture, SaveAnswer answer,
                                        const std::string& albumName) {
    getBackend().saveToAlbum(picture, albumName, std::move(answer));
}

void ZQVInternalLibManager::saveToAlbum(const std::string& picturePath, SaveAnswer answer,
                                        const std::string& albumName) {
    // A file that cannot be decoded gives an empty picture (the decoder logs why), which the
    // device then refuses.
    getBackend().saveToAlbum(engine::Image::fromFile(picturePath), albumName, std::move(answer));
}

void ZQVInternalLibManager::popAlertDialog(const std::string& text) {
    getBackend().popAlertDialog(text);
}

void ZQVInternalLibManager::sendEmailAndFilePic(const std::string& subject,
                                                const std::string& message,
                                                const std::string& filePath) {
    getBackend().sendEmailAndFilePic(subject, message, filePath);
}

void ZQVInternalLibManager::rateUs() {
    getBackend().rateUs();
}

std::string ZQVInternalLibManager::getStoragePath() {
    return FileUtility::getStoragePath();
}

void ZQVInternalLibManager::setBackend(std::unique_ptr<InternalLibBackend> backend) {
    // The assignment destroys the previous backend, so a reference taken earlier from getBackend
    // must not be used after this.
    currentBackend() = backend ? std::move(backend) : std::make_unique<DesktopInternalLib>();
}

InternalLibBackend& ZQVInternalLibManager::getBackend() {
    return *currentBackend();
}
