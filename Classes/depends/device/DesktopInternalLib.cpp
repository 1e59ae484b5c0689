/*
 * Carries out device requests on the desktop with files and log lines: pictures go into numbered
 * files in album folders, mails are composed as files rather than sent, and alerts are only
 * logged. Album and mail saving share one pattern: create the folder, find the first free number,
 * write the file. Only the rating request leaves the program, by opening an address through the
 * application.
 */
#include <string>
#include <vector>

#include "depends/component/FileUtility.h"
#include "depends/device/InternalLibBackend.h"
#include "depends/device/MailMessage.h"
#include "depends/device/NextFrame.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// An album or file name from the game becomes one plain folder name: no separators, no
// leading dot, so it can never point outside the writable folder.
std::string safeName(const std::string& name) {
    // "../pets" first becomes ".._pets", then "_._pets". Different names can share a folder: "a/b"
    // and "a_b" both give "a_b".
    std::string safe;
    for (char c : name)
        safe += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    while (!safe.empty() && safe.front() == '.')
        safe.front() = '_';
    return safe.empty() ? std::string("_") : safe;
}

// The first "<n><suffix>" (n from 1) not yet in the folder.
std::string nextNumberedPath(const std::string& folder, const char* suffix) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    // Gaps are filled again: with 1.png and 3.png present, the result is 2.png. The name is not
    // reserved, so the caller has to write the file before asking for another.
    for (int n = 1;; ++n) {
        std::string candidate = folder + std::to_string(n) + suffix;
        if (!files.isFileExist(candidate)) return candidate;
    }
}

// The attachment's name as the message shows it (quotes would end the header's value).
std::string attachmentName(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    // A path without a slash is used whole; otherwise pics/my "cat".png is shown as my 'cat'.png.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name) {
        if (c == '"') c = '\'';
    }
    return name;
}

}  // namespace

std::string DesktopInternalLib::albumFolder(const std::string& albumName) {
    // The closing slash is needed because nextNumberedPath puts the number straight after the
    // folder text.
    return FileUtility::getStoragePath() + "/albums/" + safeName(albumName) + "/";
}

std::string DesktopInternalLib::mailFolder() {
    return FileUtility::getStoragePath() + "/mail/";
}

void DesktopInternalLib::saveToAlbum(const engine::Image& picture, const std::string& albumName,
                                     SaveAnswer answer) {
    // Stays false unless the file is written, so an empty picture, a folder that cannot be made
    // and a failed save all give the same answer.
    bool ok = false;
    if (picture.isEmpty()) {
        engine::log("album: nothing to save into %s", albumName.c_str());
    } else {
        const std::string folder = albumFolder(albumName);
        if (engine::FileUtils::getInstance().createDirectory(folder)) {
            const std::string path = nextNumberedPath(folder, ".png");
            ok = picture.saveToFile(path);
            if (ok) engine::log("album: saved %s", path.c_str());
        }
    }
    // Captured by value, since the parameter and the local result are gone once this call returns.
    // Callers may pass an empty answer.
    if (answer) runOnNextFrame([answer, ok] { answer(ok); });
}

void DesktopInternalLib::popAlertDialog(const std::string& text) {
    engine::log("alert: %s", text.c_str());
}

void DesktopInternalLib::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                             const std::string& filePath) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = mailFolder();
    if (!files.createDirectory(folder)) return;

    MailMessage mail{subject, message, {}};
    const std::vector<unsigned char> attachment = files.getDataFromFile(filePath);
    // An empty file counts the same as a missing one; in both cases the message is still composed,
    // with its text alone.
    if (attachment.empty()) {
        engine::log("mail: no picture at %s; the message goes without it", filePath.c_str());
    } else {
        mail.attachments.push_back({attachmentName(filePath), "image/png", attachment});
    }
    const std::string path = nextNumberedPath(folder, ".eml");
    if (files.writeStringToFile(formatMailMessage(mail), path)) {
        engine::log("mail: composed %s", path.c_str());
    }
}

void DesktopInternalLib::rateUs() {
    // Opening the address needs a running application; without one it is only logged.
    engine::Application* application = engine::Application::getInstance();
    if (!application) {
        engine::log("rate: no application to open %s", _rateUrl.c_str());
        return;
    }
    application->openURL(_rateUrl);
}
