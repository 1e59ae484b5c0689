#pragma once

#include <string>
#include <vector>

// An e-mail as the desktop keeps it: a MIME message with a text body and attachments.
struct MailAttachment {
    std::string fileName;
    std::string contentType;
    std::vector<unsigned char> data;
};

struct MailMessage {
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

// The message as MIME text (multipart/mixed, body in UTF-8, attachments in base64), with
// CRLF line ends, ready for a mail program to open.
std::string formatMailMessage(const MailMessage& message);

std::string encodeBase64(const std::vector<unsigned char>& data);
