// The photo scene's e-mail: the framed photo written as "Glimmerwick 2.png" in the storage
// folder without the panel's buttons, the composer opened with the exact subject and body, the
// desktop's message carrying the picture as a mail program shows it, and a picture that cannot
// be written never mailed.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MimeMessage.h"
#include "PhotoStage.h"
#include "engine/render/Image.h"

namespace photo_test {
namespace {

using engine::Image;

// Typed out as the game's text gives it: one line, ending in three spaces.
const char* const kBody =
    "Hey, my dear friend,Look at the fabulous selfie with the awesome friends in the fantasy magic "
    "high school. I love them all!Do you want to have a magic makeover like the girl in the "
    "selfie? You will try tons of fashion styles and be the cool girl you want to be.Don’t "
    "hesitate to join it with me. It’s FREE!   ";

// The defaults describe bytes that are not a PNG: a failed read leaves a size of 0x0 and a colour
// type of -1, which no real PNG has.
struct PngHeader {
    bool isPng = false;
    int width = 0, height = 0;
    int colorType = -1;  // 2 RGB, 6 RGBA
};

// Checks the signature and the first chunk's name, then reads fixed offsets: width at 16, height
// at 20, colour type at 25. The 33 bytes required are the 8 of the signature plus the whole IHDR
// chunk (4 length, 4 name, 13 data, 4 checksum), so no read below can run past the end. Checksums
// and pixel data are not looked at.
PngHeader readPngHeader(const std::string& bytes) {
    PngHeader header;
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 33 || bytes.compare(0, 8, kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return header;
    }
    // PNG stores numbers with the highest byte first: 00 00 01 E0 becomes 1 * 256 + 224 = 480. The
    // cast to unsigned char matters, since a signed E0 would be negative and fill the upper bits
    // with ones.
    auto bigEndian = [&](size_t at) {
        int value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    header.isPng = true;
    header.width = bigEndian(16);
    header.height = bigEndian(20);
    header.colorType = static_cast<unsigned char>(bytes[25]);
    return header;
}

// Binary mode keeps line-break bytes as they are. A file that cannot be opened gives an empty
// string, which readPngHeader reports as no PNG.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each colour channel may differ by the tolerance on its own; alpha is not compared.
bool near(const Image::Pixel& a, const Image::Pixel& b, int tolerance = 16) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class PhotoMailTest : public PhotoStage {
protected:
    void SetUp() override {
        PhotoStage::SetUp();
        GL_TEST_REQUIRE();
        drawFrames();
    }

    std::string attachmentPath() const { return _writable.path() + "Glimmerwick 2.png"; }
    engine::Node* frame() const { return inPhotoPanel("show_frame"); }

    // The scene with a photo in its panel, standing by.
    void openPanelWithAPhoto() {
        // A fatal assertion in a helper only leaves the helper, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
        ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
        // Long enough for the photo to be taken, the panel to appear 0.2 s later and its entry
        // animation to finish, so that its buttons can be tapped.
        wait(0.8f);
        ASSERT_TRUE(photo->getPhotoPanel()->isVisible());
        // Answering frees the album, which takes no second photo while a save is pending. It also
        // adds an alert. On the desktop there is no recorder, hence the null check.
        if (internalLib) internalLib->answerNextSave(true);
    }
};

TEST_F(PhotoMailTest, TheComposerGetsTheExactSubjectBodyAndTheAttachmentsPath) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    ASSERT_EQ(internalLib->emails().size(), 1u);
    const RecordingInternalLib::Email& mail = internalLib->emails()[0];
    EXPECT_EQ(mail.subject, "The Best Selfie with the awesome friends");
    EXPECT_EQ(mail.message, kBody);
    EXPECT_EQ(mail.filePath, attachmentPath());
}

TEST_F(PhotoMailTest, TheAttachmentIsAnRgbPngOfTheFramesSize) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    const PngHeader png = readPngHeader(readFile(attachmentPath()));
    ASSERT_TRUE(png.isPng);
    EXPECT_EQ(png.colorType, 2) << "RGB, no alpha";
    const engine::Size size = frame()->getContentSize();
    // Only the width is capped, at 640; the height follows the frame.
    EXPECT_EQ(png.width, static_cast<int>(std::min(640.0f, size.width)));
    EXPECT_EQ(png.height, static_cast<int>(size.height));
}

TEST_F(PhotoMailTest, TheMailedPictureIsTheFramedPhotoWithoutTheButtons) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    const Image mailed = Image::fromFile(attachmentPath());
    ASSERT_FALSE(mailed.isEmpty());
    const Image framePicture = Image::fromFile("studio/studio_ui/show/show_frame.png");
    // Equal sizes let the same x and y be compared in both pictures without scaling.
    ASSERT_EQ(framePicture.getWidth(), mailed.getWidth());
    ASSERT_EQ(framePicture.getHeight(), mailed.getHeight());
    // Where the buttons sit on the frame, the mailed picture shows the frame itself.
    for (engine::Node* button : {inPhotoPanel("btn_mail"), inPhotoPanel("popup_btn_close")}) {
        ASSERT_NE(button, nullptr);
        // The button's middle goes through world space because the button and the frame have
        // different coordinate systems.
        const Vec2 inFrame = frame()->convertToNodeSpace(button->convertToWorldSpace(
            Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
        // Nodes count y upwards and pictures count rows downwards: in a picture 680 high, y = 0 is
        // row 679.
        const int x = int(inFrame.x), y = framePicture.getHeight() - 1 - int(inFrame.y);
        EXPECT_TRUE(near(mailed.getPixel(x, y), framePicture.getPixel(x, y)))
            << button->getName() << " shows in the mailed picture";
    }
    // Inside the frame is the photo that was saved to the album, where the photo area lies.
    const Image& saved = internalLib->saves()[0].picture;
    const engine::Size area = inPhotoPanel("show_Panel")->getContentSize();
    // The photo area sits centred in the frame, so half the difference is the margin: a 400 wide
    // area in a 480 wide frame would start at column 40.
    const int left = int(frame()->getContentSize().width - area.width) / 2;
    const int top = int(frame()->getContentSize().height - area.height) / 2;
    long difference = 0, samples = 0;
    for (int y = 0; y < saved.getHeight(); y += 3) {
        for (int x = 0; x < saved.getWidth(); x += 3) {
            const Image::Pixel a = saved.getPixel(x, y), b = mailed.getPixel(x + left, y + top);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++samples;
        }
    }
    // The average is over the sum of three channels, so 6.0 allows about two levels per channel,
    // enough for rounding but not for another picture.
    EXPECT_LT(double(difference) / double(samples), 6.0) << "the photo in the frame differs";
}

TEST_F(PhotoMailTest, BothPanelButtonsAreBackAfterTheMail) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    EXPECT_TRUE(shownOnScreen(inPhotoPanel("btn_mail")));
    EXPECT_TRUE(shownOnScreen(inPhotoPanel("popup_btn_close")));
}

TEST_F(PhotoMailTest, EveryMailOverwritesTheOneAttachmentFile) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    const std::string first = readFile(attachmentPath());
    // Another photo, before another backdrop.
    tapWidget(inPhotoPanel("popup_btn_close"));
    wait(0.4f);
    tapWidget(widget("btn_bg"));
    wait(0.4f);
    tapWidget(inChooser("show_btn_bg2"));
    wait(0.4f);
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    wait(0.8f);
    tapWidget(inPhotoPanel("btn_mail"));
    ASSERT_EQ(internalLib->emails().size(), 2u);
    EXPECT_EQ(internalLib->emails()[1].filePath, attachmentPath());
    EXPECT_NE(readFile(attachmentPath()), first);
    size_t pictures = 0;
    // Looks at the top level of the storage folder only; pictures in subfolders are not counted.
    for (const auto& entry : std::filesystem::directory_iterator(_writable.path()))
        pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, 1u);
}

TEST_F(PhotoMailTest, APictureThatCannotBeWrittenIsNotMailedAndTheAlertSaysSo) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    // Something that is not a file stands where the picture goes.
    std::filesystem::create_directories(attachmentPath() + "/in-the-way");
    // The album save answered while opening the panel has already raised an alert, so the new one
    // is counted from here.
    const size_t alertsBefore = internalLib->alerts().size();
    tapWidget(inPhotoPanel("btn_mail"));
    EXPECT_TRUE(internalLib->emails().empty());
    ASSERT_EQ(internalLib->alerts().size(), alertsBefore + 1);
    EXPECT_EQ(internalLib->alerts().back(), "Save Failed!");
    EXPECT_TRUE(shownOnScreen(inPhotoPanel("btn_mail")));
    // Once the way is clear, mailing works again.
    std::filesystem::remove_all(attachmentPath());
    tapWidget(inPhotoPanel("btn_mail"));
    EXPECT_EQ(internalLib->emails().size(), 1u);
}

TEST_F(PhotoMailTest, AFailedMailLeavesNoOldPictureBehindToBeSentLater) {
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    // Puts a stale file where the attachment goes; a failed mail has to remove it, not merely skip
    // writing.
    _writable.write("Glimmerwick 2.png", "an earlier picture");
    // A frame of no size gives no picture to draw into.
    frame()->setContentSize(engine::Size(0, 0));
    tapWidget(inPhotoPanel("btn_mail"));
    EXPECT_TRUE(internalLib->emails().empty());
    EXPECT_EQ(internalLib->alerts().back(), "Save Failed!");
    EXPECT_FALSE(std::filesystem::exists(attachmentPath()));
    EXPECT_TRUE(logged("no mail picture of 0x0 can be drawn"));
}

// The desktop's own composer: a message file a mail program opens.
TEST_F(PhotoMailTest, OnTheDesktopTheMessageCarriesThePictureAsAnAttachment) {
    // The recorder is detached before the scene opens, and the pointer cleared so that
    // openPanelWithAPhoto leaves out the album's answer.
    ZQVInternalLibManager::setBackend(nullptr);
    internalLib = nullptr;
    ASSERT_NO_FATAL_FAILURE(openPanelWithAPhoto());
    tapWidget(inPhotoPanel("btn_mail"));
    const std::string file = _writable.path() + "mail/1.eml";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const MimeMessage message = readMimeMessage(readFile(file));
    // Set only when the closing delimiter is found, so a message cut short stops the test here.
    ASSERT_TRUE(message.readable);
    EXPECT_EQ(message.headers.at("subject"), "The Best Selfie with the awesome friends");
    ASSERT_EQ(message.parts.size(), 2u);

    const MimePart& text = message.parts[0];
    EXPECT_EQ(text.headers.at("content-type").rfind("text/plain", 0), 0u);
    // readMimeMessage leaves the line break before the next delimiter in a part that is not
    // base64, so this exact match, trailing spaces included, also needs the text to be sent as
    // base64.
    EXPECT_EQ(text.content, kBody);

    const MimePart& picture = message.parts[1];
    EXPECT_EQ(picture.headers.at("content-type").rfind("image/png", 0), 0u);
    EXPECT_EQ(headerParameter(picture.headers.at("content-disposition"), "filename"),
              "Glimmerwick 2.png");
    EXPECT_EQ(picture.headers.at("content-disposition").rfind("attachment", 0), 0u);
    // Byte for byte the file on disk, so nothing was lost in encoding.
    EXPECT_EQ(picture.content, readFile(attachmentPath()));
    const PngHeader png = readPngHeader(picture.content);
    ASSERT_TRUE(png.isPng);
    EXPECT_EQ(png.colorType, 2);
    EXPECT_EQ(png.width, 480);
    EXPECT_EQ(png.height, 680);
    // The header check reads only the first bytes; decoding the whole picture shows that the pixel
    // data arrived too.
    Image decoded;
    EXPECT_TRUE(decoded.initWithImageData(
        reinterpret_cast<const unsigned char*>(picture.content.data()), picture.content.size()));
}

}  // namespace
}  // namespace photo_test
