/*
 * Walks the source once, from left to right, and collects the contents of its string literals.
 * Each step looks at the current character and hands over to a reader or skipper that moves the
 * shared index past the whole construct. Text read from a literal waits in a pending buffer, so
 * that a neighbouring literal can still join it. Comments and blanks leave the buffer alone; other
 * code flushes it into the result, and so does the end of the text.
 */
#include "SourceLiterals.h"

#include <cctype>

namespace assetcheck {
namespace {

// Good for one run, as the index and results are not reset. It keeps a reference to the source,
// which must outlive it.
class Scanner {
public:
    explicit Scanner(const std::string& source) : s_(source) {}

    std::vector<std::string> run() {
        while (i_ < s_.size())
            step();
        flush();
        return literals_;
    }

private:
    void step() {
        const char c = s_[i_];
        if (c == '/' && next() == '/') return skipLineComment();
        if (c == '/' && next() == '*') return skipBlockComment();
        if (c == '"') return readString();
        if (c == '\'' && !digitSeparator()) return skipCharLiteral();
        // Prefixes count only at the start of a word: in LR("y") the R follows a letter, so it
        // opens no raw string.
        if (!identifierBefore()) {
            const size_t prefix = encodingPrefixLength();
            if (s_.compare(i_ + prefix, 2, "R\"") == 0) {
                i_ += prefix;
                // Jumping over the prefix without a flush lets L"a" L"b" join like plain literals.
                return readRawString();
            }
            if (prefix > 0 && s_.compare(i_ + prefix, 1, "\"") == 0) {
                i_ += prefix;
                return readString();
            }
        }
        if (!std::isspace(static_cast<unsigned char>(c))) flush();
        ++i_;
    }

    char next() const { return i_ + 1 < s_.size() ? s_[i_ + 1] : '\0'; }
    bool identifierBefore() const {
        return i_ > 0 &&
               (std::isalnum(static_cast<unsigned char>(s_[i_ - 1])) || s_[i_ - 1] == '_');
    }
    // 1'000'000: a quote between digits separates digits, it opens no character.
    bool digitSeparator() const {
        return i_ > 0 && std::isdigit(static_cast<unsigned char>(s_[i_ - 1])) &&
               std::isxdigit(static_cast<unsigned char>(next()));
    }
    size_t encodingPrefixLength() const {
        // Tested before the single letters; taken as a plain u, the 8 would stand where the quote
        // is expected.
        if (s_.compare(i_, 2, "u8") == 0) return 2;
        const char c = s_[i_];
        return (c == 'L' || c == 'u' || c == 'U') ? 1 : 0;
    }

    void skipLineComment() {
        while (i_ < s_.size() && s_[i_] != '\n')
            ++i_;
    }
    void skipBlockComment() {
        const size_t end = s_.find("*/", i_ + 2);
        i_ = end == std::string::npos ? s_.size() : end + 2;
    }
    void skipCharLiteral() {
        ++i_;
        while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n')
            i_ += s_[i_] == '\\' ? 2 : 1;
        ++i_;
        flush();
    }
    // Stops at a newline or the end of the text too, and keeps what it has read so far.
    void readString() {
        std::string text;
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                text += unescape(s_[i_ + 1]);
                i_ += 2;
            } else {
                text += s_[i_++];
            }
        }
        ++i_;
        append(text);
    }
    void readRawString() {
        const size_t open = s_.find('(', i_ + 2);
        if (open == std::string::npos) {
            i_ = s_.size();
            return;
        }
        // For R"x(a)"b)x" the delimiter is x and the closing mark )x", so the inner )" is passed
        // over and the text is a)"b. With no closing mark, the rest of the source is taken.
        const std::string close = ")" + s_.substr(i_ + 2, open - i_ - 2) + "\"";
        const size_t end = s_.find(close, open + 1);
        const size_t stop = end == std::string::npos ? s_.size() : end;
        append(s_.substr(open + 1, stop - open - 1));
        i_ = end == std::string::npos ? s_.size() : end + close.size();
    }
    static char unescape(char c) {
        switch (c) {
            case 'n':
                return '\n';
            case 't':
                return '\t';
            case 'r':
                return '\r';
            case '0':
                return '\0';
            default:
                return c;
        }
    }

    void append(const std::string& text) {
        pending_ += text;
        // Kept apart from the text, so that an empty literal "" is still recorded.
        open_ = true;
    }
    void flush() {
        if (open_) literals_.push_back(pending_);
        pending_.clear();
        open_ = false;
    }

    const std::string& s_;
    size_t i_ = 0;
    std::string pending_;
    bool open_ = false;
    std::vector<std::string> literals_;
};

}  // namespace

std::vector<std::string> stringLiterals(const std::string& source) {
    return Scanner(source).run();
}

}  // namespace assetcheck
