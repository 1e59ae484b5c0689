/*
 * Checks what the device services pass on and how answers find their way back. Tests that install
 * a recording backend read the requests it collected and trigger the answers by hand, which fixes
 * the moment a callback runs. The mail tests install none and read the message files written below
 * the writable folder, while the page tests catch the URLs that reach the application's opener.
 * The rest checks the Base64 and subject encoding directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "TestPictures.h"
#include "depends/device/MailMessage.h"
#include "depends/device/RuntimePermissionDelegate.h"
#include "depends/device/RuntimePermissionManager.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

class DeviceServicesTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The backend outlives a test unless it is taken out here; the mail tests rely on finding
        // none installed.
        ZQVInternalLibManager::setBackend(nullptr);
        engine::setLogSink(nullptr);
        FrameworkFixture::TearDown();
    }
    std::vector<std::string> logged;
};

TEST_F(DeviceServicesTest, AlbumSavesWaitForTheDevicesAnswer) {
    auto device = std::make_unique<RecordingInternalLib>();
    // The plain pointer is taken before the move, because the manager owns the device afterwards.
    // It may be used only until the backend is replaced.
    RecordingInternalLib* recording = device.get();
    ZQVInternalLibManager::setBackend(std::move(device));

    std::vector<bool> answers;
    {
        // The picture lives only in this block, so the pending save must hold its own hold on the
        // pixels.
        const engine::Image photo = solidPicture(4, 3, 255, 0, 0);
        ZQVInternalLibManager::saveToAlbum(
            photo, [&](bool ok) { answers.push_back(ok); }, "Glimmerwick");
    }  // the caller drops its picture at once
    const std::string picture = writable.path() + "Glimmerwick 2.png";
    ASSERT_TRUE(solidPicture(2, 2, 0, 0, 255).saveToFile(picture));
    ZQVInternalLibManager::saveToAlbum(
        picture, [&](bool ok) { answers.push_back(ok); }, "Glimmerwick 2");
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(recording->saves().size(), 2u);
    EXPECT_EQ(recording->saves()[0].albumName, "Glimmerwick");
    EXPECT_EQ(recording->saves()[0].picture.getWidth(), 4);
    // In a 4 by 3 picture (3, 2) is the last pixel, so this also shows that the whole image is
    // still there after the caller's object has gone.
    EXPECT_EQ(recording->saves()[0].picture.getPixel(3, 2).r, 255);
    EXPECT_EQ(recording->saves()[1].picture.getPixel(1, 1).b, 255);

    EXPECT_TRUE(recording->answerNextSave(true));
    EXPECT_TRUE(recording->answerNextSave(false));
    // Answers go to the pending saves in the order of the requests, true to the first and false to
    // the second; with none left the call returns false and no callback runs.
    EXPECT_FALSE(recording->answerNextSave(true));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(DeviceServicesTest, AlertsMailAndRatingAreRecorded) {
    auto device = std::make_unique<RecordingInternalLib>();
    RecordingInternalLib* recording = device.get();
    ZQVInternalLibManager::setBackend(std::move(device));
    ZQVInternalLibManager::popAlertDialog("Save Successfully!");
    ZQVInternalLibManager::sendEmailAndFilePic("subject", "body", "/tmp/x.png");
    ZQVInternalLibManager::rateUs();
    EXPECT_EQ(recording->alerts(), (std::vector<std::string>{"Save Successfully!"}));
    ASSERT_EQ(recording->emails().size(), 1u);
    EXPECT_EQ(recording->emails()[0].filePath, "/tmp/x.png");
    EXPECT_EQ(recording->rateCount(), 1);
}

TEST_F(DeviceServicesTest, TheDesktopComposesAMessageFileWithThePictureAttached) {
    // The length 6 is needed because the data holds a zero byte: without it the string would end
    // after the G and the last two bytes would be lost.
    const std::string picture = writable.write("Glimmerwick 2.png", std::string("\x89PNG\0\1", 6));
    const std::string body = "Hey, my dear friend,Don\xE2\x80\x99t hesitate!   ";
    ZQVInternalLibManager::sendEmailAndFilePic("The Best Selfie", body, picture);
    ZQVInternalLibManager::sendEmailAndFilePic("Second", "again", picture);

    const std::string first = writable.read("mail/1.eml");
    EXPECT_NE(first.find("Subject: The Best Selfie\r\n"), std::string::npos);
    // The body's 40 bytes, with its three-byte apostrophe and trailing spaces, encode to 56
    // characters that must appear in the file in one unbroken run.
    EXPECT_NE(first.find(encodeBase64(std::vector<unsigned char>(body.begin(), body.end()))),
              std::string::npos);
    EXPECT_NE(first.find("filename=\"Glimmerwick 2.png\""), std::string::npos);
    EXPECT_NE(first.find(encodeBase64({0x89, 'P', 'N', 'G', 0, 1})), std::string::npos);
    EXPECT_NE(writable.read("mail/2.eml").find("Subject: Second"), std::string::npos);
}

TEST_F(DeviceServicesTest, AMessageWithAMissingPictureGoesWithoutIt) {
    ZQVInternalLibManager::sendEmailAndFilePic("s", "b", writable.path() + "none.png");
    const std::string mail = writable.read("mail/1.eml");
    EXPECT_NE(mail.find("Subject: s"), std::string::npos);
    // A picture that cannot be read costs only the attachment: the message is still written, and
    // the log names the file.
    EXPECT_EQ(mail.find("Content-Disposition: attachment"), std::string::npos);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged[0].find("none.png"), std::string::npos);
}

TEST(MailMessage, Base64MatchesTheStandardAlphabetAndPadding) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // One, two and three bytes cover both paddings and none. The bytes FF FE split into the values
    // 63, 63 and 56, giving "//4=", which tells the standard alphabet from the URL variant that
    // has no slash.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foobar", "Zm9vYmFy"}, Case{"\xFF\xFE", "//4="}}) {
        EXPECT_EQ(encodeBase64(std::vector<unsigned char>(c.plain.begin(), c.plain.end())),
                  c.encoded);
    }
}

TEST(MailMessage, NonAsciiSubjectsAreEncodedWords) {
    // The accented letter takes two bytes in UTF-8, so the five bytes of the subject become the
    // eight characters Y2Fmw6k= inside the encoded word.
    const std::string text = formatMailMessage({"caf\xC3\xA9", "", {}});
    EXPECT_NE(text.find("Subject: =?UTF-8?B?Y2Fmw6k=?=\r\n"), std::string::npos);
}

// Records what the application was asked to open.
class UrlRecordingApplication : public engine::Application {
public:
    UrlRecordingApplication() {
        setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this object, so it is removed before the object goes away.
    ~UrlRecordingApplication() override { setUrlOpener(nullptr); }
    bool applicationDidFinishLaunching() override { return true; }
    std::vector<std::string> opened;
};

TEST_F(DeviceServicesTest, MoreGamesAndRatingOpenTheirPagesThroughTheApplication) {
    EXPECT_FALSE(ZQVMoreGameManager::getInstance()->show(2));  // no application yet

    // Neither the manager nor the desktop library is handed this object; constructing it is enough
    // for both to reach its opener.
    UrlRecordingApplication application;
    ZQVMoreGameManager manager;
    manager.setMoreGamesUrl("https://example.org/more");
    EXPECT_TRUE(manager.show(2));
    DesktopInternalLib desktop;
    desktop.setRateUrl("https://example.org/rate");
    desktop.rateUs();
    EXPECT_EQ(application.opened,
              (std::vector<std::string>{"https://example.org/more", "https://example.org/rate"}));
}

class PermissionListener : public RuntimePermissionDelegate {
public:
    void onPermissionGrantedResult(int requestCode, bool granted) override {
        results.emplace_back(requestCode, granted);
    }
    std::vector<std::pair<int, bool>> results;
};

TEST_F(DeviceServicesTest, PermissionAnswersGoToTheResultFunctionSetWhenTheyArrive) {
    RuntimePermissionManager manager;
    auto device = std::make_unique<RecordingPermissionBackend>();
    RecordingPermissionBackend* recording = device.get();
    manager.setBackend(std::move(device));

    PermissionListener photo;
    PermissionListener nails;
    // This function ignores the reported code and passes its own 1, so the device's 7 below ends
    // up as the pair {1, true}.
    manager.setPermissionResultCallback(
        [&](int, bool granted) { photo.onPermissionGrantedResult(1, granted); });
    manager.requestRuntimePermissions(1, RuntimePermissionManager::kPhotoLibraryPermission);
    EXPECT_TRUE(photo.results.empty());  // never inside the request

    ASSERT_EQ(recording->requests().size(), 1u);
    EXPECT_EQ(recording->requests()[0].permissionMask, 0x800000);
    recording->answerNextWithCode(7, true);  // a device reporting another code
    EXPECT_EQ(photo.results, (std::vector<std::pair<int, bool>>{{1, true}}));

    manager.requestRuntimePermissions(2, 0x800000);
    // The function is replaced while request 2 is still pending. The answer must go to the new
    // one, so the first listener stays at its single result.
    manager.setPermissionResultCallback(
        [&](int code, bool granted) { nails.onPermissionGrantedResult(code, granted); });
    recording->answerNext(false);
    EXPECT_EQ(nails.results, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_EQ(photo.results.size(), 1u);
    // Both requests have been answered by now, so there is nothing left to answer and the call
    // returns false.
    EXPECT_FALSE(recording->answerNext(true));
}

}  // namespace
