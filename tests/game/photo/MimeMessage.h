#pragma once

// Reads a MIME message the way a mail program opens it: the headers, the boundary of a
// multipart body, each part's headers and its content decoded from base64. Enough for the
// messages the game's devices write; not a general mail parser.

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace photo_test {

struct MimePart {
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string content;                         // decoded when base64
};

struct MimeMessage {
    std::map<std::string, std::string> headers;
    std::vector<MimePart> parts;
    bool readable = false;
};

inline std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string decodeBase64(const std::string& text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else {
            continue;  // line breaks and the padding
        }
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    return out;
}

// Header lines up to the first empty line; `at` moves past it.
inline std::map<std::string, std::string> readHeaders(const std::string& text, size_t& at) {
    std::map<std::string, std::string> headers;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty()) break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t value = line.find_first_not_of(' ', colon + 1);
        headers[lowerCase(line.substr(0, colon))] =
            value == std::string::npos ? "" : line.substr(value);
    }
    return headers;
}

// The value of `name="..."` (or `name=...`) in a header value; "" when absent.
inline std::string headerParameter(const std::string& value, const std::string& name) {
    const size_t at = value.find(name + "=");
    if (at == std::string::npos) return "";
    size_t start = at + name.size() + 1;
    if (start < value.size() && value[start] == '"') {
        const size_t end = value.find('"', start + 1);
        return value.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    }
    const size_t end = value.find(';', start);
    return value.substr(start, end == std::string::npos ? end : end - start);
}

inline MimeMessage readMimeMessage(const std::string& text) {
    MimeMessage message;
    size_t at = 0;
    message.headers = readHeaders(text, at);
    const std::string boundary = headerParameter(message.headers["content-type"], "boundary");
    if (boundary.empty()) return message;
    const std::string delimiter = "--" + boundary;
    size_t next = text.find(delimiter, at);
    while (next != std::string::npos) {
        size_t partStart = next + delimiter.size();
        if (text.compare(partStart, 2, "--") == 0) {
            message.readable = true;  // the closing delimiter
            break;
        }
        partStart += 2;  // the line break after the delimiter
        const size_t partEnd = text.find(delimiter, partStart);
        if (partEnd == std::string::npos) break;
        MimePart part;
        size_t bodyAt = partStart;
        part.headers = readHeaders(text, bodyAt);
        const std::string body = text.substr(bodyAt, partEnd - bodyAt);
        part.content = lowerCase(part.headers["content-transfer-encoding"]) == "base64"
                           ? decodeBase64(body)
                           : body;
        message.parts.push_back(part);
        next = partEnd;
    }
    return message;
}

}  // namespace photo_test
