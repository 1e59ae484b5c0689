#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

// The device side of ZQVInternalLibManager. A backend answers an album save on a later frame,
// never inside the call.
class InternalLibBackend {
public:
    using SaveAnswer = std::function<void(bool ok)>;

    virtual ~InternalLibBackend() = default;
    // An empty picture fails.
    virtual void saveToAlbum(const engine::Image& picture, const std::string& albumName,
                             SaveAnswer answer) = 0;
    virtual void popAlertDialog(const std::string& text) = 0;
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                     const std::string& filePath) = 0;
    virtual void rateUs() = 0;
};

// The desktop's device: albums are folders "albums/<album>/" under the writable folder with
// numbered pictures "1.png", "2.png"...; an e-mail becomes a message file "mail/<n>.eml" with
// the picture attached; the alert is a log line; the rating page opens through the
// application's URL opener.
class DesktopInternalLib : public InternalLibBackend {
public:
    static constexpr const char* kDefaultRateUrl =
        "https://play.google.com/store/apps/details?id=com.zentor.makeover";

    void saveToAlbum(const engine::Image& picture, const std::string& albumName,
                     SaveAnswer answer) override;
    void popAlertDialog(const std::string& text) override;
    void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                             const std::string& filePath) override;
    void rateUs() override;

    void setRateUrl(const std::string& url) { _rateUrl = url; }
    // Where the desktop keeps an album and its mail.
    static std::string albumFolder(const std::string& albumName);
    static std::string mailFolder();

private:
    std::string _rateUrl = kDefaultRateUrl;
};

// A device for tests: records every call; album saves wait until the test answers them.
class RecordingInternalLib : public InternalLibBackend {
public:
    struct Save {
        engine::Image picture;
        std::string albumName;
    };
    struct Email {
        std::string subject;
        std::string message;
        std::string filePath;
    };

    void saveToAlbum(const engine::Image& picture, const std::string& albumName,
                     SaveAnswer answer) override;
    void popAlertDialog(const std::string& text) override { _alerts.push_back(text); }
    void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                             const std::string& filePath) override {
        _emails.push_back({subject, message, filePath});
    }
    void rateUs() override { ++_rateCount; }

    // Answers the oldest save not yet answered; false when none waits.
    bool answerNextSave(bool ok);
    size_t pendingSaves() const { return _pending.size(); }

    const std::vector<Save>& saves() const { return _saves; }
    const std::vector<std::string>& alerts() const { return _alerts; }
    const std::vector<Email>& emails() const { return _emails; }
    int rateCount() const { return _rateCount; }

private:
    std::vector<Save> _saves;
    std::vector<SaveAnswer> _pending;
    std::vector<std::string> _alerts;
    std::vector<Email> _emails;
    int _rateCount = 0;
};
