#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

// The fuzzer's bytes, taken front to back. Reads past the end give zeros, so that every input,
// however short, is a whole case and the fuzzer never wastes runs on rejected inputs.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return position_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[position_++]; }

    template <typename T> T value() {
        T v{};
        const size_t n = std::min(sizeof v, size_ - std::min(position_, size_));
        std::memcpy(&v, data_ + position_, n);
        position_ += n;
        return v;
    }

    // Latin-1 is the cheap way to reach digits, points, signs and the exponent letter; 0xFF
    // escapes to any UTF-16 unit (little-endian), lone surrogates and full-width digits included.
    QString text(size_t maxUnits) {
        QString s;
        while (!atEnd() && static_cast<size_t>(s.size()) < maxUnits) {
            const uint8_t b = byte();
            s += b == 0xFF ? QChar(value<char16_t>()) : QChar(b);
        }
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

// A violated property: say what and where, then abort so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "\nfuzz check failed: %s\n  %s\n", what, qUtf8Printable(detail));
    std::abort();
}

inline bool hasNonFinite(const QString& text) {
    return text.contains(u"nan", Qt::CaseInsensitive) || text.contains(u"inf", Qt::CaseInsensitive);
}

} // namespace fuzz
