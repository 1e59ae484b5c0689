/*
 * Turns a mail message into one MIME text, and supplies the base64 encoder that the text needs.
 * The formatter writes the headers first, then the body as the first part, then a part for each
 * attachment in list order, and ends with the closing boundary. Body and attachment bytes are both
 * encoded and cut into short lines, while header texts are encoded only when they need it.
 */
#include "depends/device/MailMessage.h"

namespace {

// Base64 text has no "-", so no encoded line can be mistaken for a boundary line.
constexpr const char* kBoundary = "makeover-mail-part";
constexpr size_t kBase64LineLength = 76;

// Header text that is not plain ASCII goes as an RFC 2047 encoded word.
std::string headerText(const std::string& text) {
    for (unsigned char c : text) {
        // Control characters count too: a line break left plain in a subject would end its header
        // line early.
        if (c >= 0x80 || c < 0x20) {
            return "=?UTF-8?B?" +
                   encodeBase64(std::vector<unsigned char>(text.begin(), text.end())) + "?=";
        }
    }
    return text;
}

// The last line may be shorter, and it also gets its CRLF. Empty text gives no line at all.
std::string wrapLines(const std::string& text, size_t width) {
    std::string wrapped;
    for (size_t start = 0; start < text.size(); start += width) {
        wrapped += text.substr(start, width) + "\r\n";
    }
    return wrapped;
}

}  // namespace

std::string encodeBase64(const std::vector<unsigned char>& data) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    encoded.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t left = data.size() - i;
        // Missing bytes of the last group count as zero and show up as "=". The two bytes 0x4D
        // 0x61 make 0x4D6100, which splits into 19, 22, 4 and padding: "TWE=".
        const unsigned triple = (static_cast<unsigned>(data[i]) << 16) |
                                (left > 1 ? static_cast<unsigned>(data[i + 1]) << 8 : 0u) |
                                (left > 2 ? static_cast<unsigned>(data[i + 2]) : 0u);
        encoded += kAlphabet[(triple >> 18) & 63];
        encoded += kAlphabet[(triple >> 12) & 63];
        encoded += left > 1 ? kAlphabet[(triple >> 6) & 63] : '=';
        encoded += left > 2 ? kAlphabet[triple & 63] : '=';
    }
    return encoded;
}

std::string formatMailMessage(const MailMessage& message) {
    std::string text;
    text += "MIME-Version: 1.0\r\n";
    text += "Subject: " + headerText(message.subject) + "\r\n";
    text += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";

    text += std::string("--") + kBoundary + "\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: base64\r\n\r\n";
    text += wrapLines(
        encodeBase64(std::vector<unsigned char>(message.body.begin(), message.body.end())),
        kBase64LineLength);

    for (const MailAttachment& attachment : message.attachments) {
        const std::string name = headerText(attachment.fileName);
        text += std::string("--") + kBoundary + "\r\n";
        text += "Content-Type: " + attachment.contentType + "; name=\"" + name + "\"\r\n";
        text += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        text += "Content-Transfer-Encoding: base64\r\n\r\n";
        text += wrapLines(encodeBase64(attachment.data), kBase64LineLength);
    }
    // The two dashes after the boundary mark the end of the whole message, not the start of
    // another part.
    text += std::string("--") + kBoundary + "--\r\n";
    return text;
}
