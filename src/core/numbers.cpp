#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace bearing {

namespace {

// A magnitude as decimal digits: value = 0.d0 d1 d2 ... × 10^(point), i.e. the first
// digit has the place value 10^(point - 1).
struct Digits {
    std::string digits;
    int point = 0;
};

// The 15-significant-digit decimal form of |value| (the correctly rounded one). std::to_chars
// writes "d.dddddddddddddde±XX" whatever the C library's locale: a locale whose decimal
// point is another character, or several bytes, changes nothing here.
Digits significant15(double value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const char* const end = written.ptr;
    Digits d;
    d.digits.push_back(buffer[0]);
    d.digits.append(buffer + 2, 14);
    const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
    const char* exponent = e + 1;
    if (exponent < end && *exponent == '+')
        ++exponent;
    int power = 0;
    std::from_chars(exponent, end, power);
    d.point = power + 1;
    return d;
}

// Rounds to `keep` leading digits, halves away from zero; a carry adds a leading digit.
void roundTo(Digits& d, int keep) {
    if (keep < 1) {
        // Pad with leading zeros so that the rounding position falls inside the string.
        d.digits.insert(0, static_cast<size_t>(1 - keep), '0');
        d.point += 1 - keep;
        keep = 1;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) {
        d.digits.resize(static_cast<size_t>(keep), '0');
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.digits[static_cast<size_t>(i)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

bool allZero(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

// Plain decimal text of d: integer part (at least "0"), and the fraction without trailing
// zeros. keepPoint shows the point also when no fraction remains.
QString plainText(const Digits& d, bool negative, bool keepPoint) {
    std::string integer;
    std::string fraction;
    const int n = static_cast<int>(d.digits.size());
    if (d.point <= 0) {
        integer = "0";
        fraction.assign(static_cast<size_t>(-d.point), '0');
        fraction += d.digits;
    } else if (d.point >= n) {
        integer = d.digits + std::string(static_cast<size_t>(d.point - n), '0');
    } else {
        integer = d.digits.substr(0, static_cast<size_t>(d.point));
        fraction = d.digits.substr(static_cast<size_t>(d.point));
    }
    const size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string text;
    if (negative && !(integer == "0" && fraction.empty()))
        text += '-';
    text += integer;
    if (keepPoint || !fraction.empty())
        text += '.';
    text += fraction;
    return QString::fromLatin1(text);
}

QString exponentText(int exponent) {
    return QStringLiteral("E%1%2")
        .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

int decimalsOf(Mask mask) {
    switch (mask) {
    case Mask::Decimals2:
        return 2;
    case Mask::Decimals3:
        return 3;
    case Mask::Decimals4:
        return 4;
    case Mask::Decimals6:
        return 6;
    case Mask::Scientific:
        break;
    }
    return 2;
}

} // namespace

namespace {

// The power of ten of the first significant digit of a decimal number text ("123.4" 2,
// "0.05" -2, "1.5e-7" -7), to tell an overflow from a vanishing fraction.
long long decimalOrder(const std::string& number) {
    const size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long long power = 0;
    if (e != std::string::npos) {
        const bool negative = number[e + 1] == '-';
        std::string digits = number.substr(e + 1 + (negative || number[e + 1] == '+' ? 1 : 0));
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        // A power of more than twelve digits is beyond any double either way.
        long long magnitude = 1000000000000LL;
        if (digits.size() <= 12)
            std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        if (digits.empty())
            magnitude = 0;
        power = negative ? -magnitude : magnitude;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos)
        return std::numeric_limits<long long>::min();
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return place + power;
}

// The leading-number rule's part of `text`: blanks, a sign, then digits with at most one point.
struct LeadingPart {
    bool negative = false;
    std::string number; // the digits and the point as written
    bool seenDigit = false;
    qsizetype end = 0; // where the part stops
};

LeadingPart leadingPart(QStringView text) {
    LeadingPart part;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        part.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool seenPoint = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            part.number.push_back(static_cast<char>(c));
            part.seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            part.number.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    part.end = i;
    return part;
}

// The leading number of `text`; with `exponent`, a number may go on with an exponent of the
// form the general format writes ("E", a sign, digits).
double leadingNumber(QStringView text, bool exponent) {
    LeadingPart part = leadingPart(text);
    if (!part.seenDigit)
        return 0.0;
    std::string& number = part.number;
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    const qsizetype i = part.end;
    const qsizetype n = text.size();
    if (exponent && i < n && text[i] == QLatin1Char('E')) {
        std::string power = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            power.push_back(static_cast<char>(text[j++].unicode()));
        const qsizetype digitsFrom = j;
        while (j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9'))
            power.push_back(static_cast<char>(text[j++].unicode()));
        if (j > digitsFrom)
            number += power;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = decimalOrder(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return part.negative ? -value : value;
}

} // namespace

bool holdsNumber(QStringView text) {
    return leadingPart(text).seenDigit;
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double ReadNumber(QStringView text) {
    return leadingNumber(text, false);
}

double readShownNumber(QStringView text) {
    return leadingNumber(text, true);
}

QString FormatNumber(double value, Mask mask) {
    if (!std::isfinite(value))
        return {};
    const bool negative = std::signbit(value);
    Digits d = significant15(value);
    if (mask == Mask::Scientific) {
        if (allZero(d.digits))
            return QStringLiteral("0.00E+00");
        roundTo(d, 3);
        const QString mantissa = QLatin1Char(d.digits[0]) + QStringLiteral(".") +
                                 QString::fromLatin1(d.digits.data() + 1, 2);
        return (negative ? QStringLiteral("-") : QString()) + mantissa + exponentText(d.point - 1);
    }
    roundTo(d, d.point + decimalsOf(mask));
    return plainText(d, negative, true);
}

namespace {

// ±0.digits × 10^point as reading its written text gives it, to the bit. Only the run from the
// first to the last non-zero digit is parsed (zeros on either side change nothing), from a
// buffer on the stack: the engine rounds every result this way, thousands of times a picture.
double readDigits(const Digits& d, bool negative) {
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0; // written without a sign
    const size_t last = d.digits.find_last_not_of('0');
    // Most values are a whole number of at most 15 digits times a power of ten within ±22:
    // both are doubles exactly, so one multiplication or division rounds the product as
    // correctly as reading the text would (the fast path of every exact decimal reader).
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const size_t digits = last + 1 - first;
    if (digits <= 15) {
        std::int64_t whole = 0;
        for (size_t i = first; i <= last; ++i)
            whole = whole * 10 + (d.digits[i] - '0');
        const long long power = static_cast<long long>(d.point) - static_cast<long long>(last) - 1;
        if (power >= -22 && power <= 22) {
            const double exact = static_cast<double>(whole);
            const double shown =
                power >= 0 ? exact * powersOfTen[power] : exact / powersOfTen[-power];
            return negative ? -shown : shown;
        }
    }
    char number[64] = {'0', '.'};
    const size_t count = std::min<size_t>(last + 1 - first, 40);
    std::copy_n(d.digits.data() + first, count, number + 2);
    char* at = number + 2 + count;
    *at++ = 'e';
    const long long point = static_cast<long long>(d.point) - static_cast<long long>(first);
    at = std::to_chars(at, number + sizeof number, point).ptr;
    double shown = 0.0;
    const auto [end, error] = std::from_chars(number, at, shown);
    (void)end;
    if (error == std::errc::result_out_of_range)
        shown = point - 1 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -shown : shown;
}

} // namespace

double asShown(double value, Mask mask) {
    // What readShownNumber(FormatNumber(value, mask)) gives, without the text.
    if (!std::isfinite(value))
        return 0.0;
    Digits d = significant15(value);
    if (allZero(d.digits))
        return 0.0;
    roundTo(d, mask == Mask::Scientific ? 3 : d.point + decimalsOf(mask));
    return readDigits(d, std::signbit(value));
}

double asShown(double value) {
    // What readShownNumber(FormatNumber(value)) gives, without the text.
    if (!std::isfinite(value))
        return 0.0;
    return readDigits(significant15(value), std::signbit(value));
}

QString formatRounded(double value, Mask mask) {
    if (!allFinite({value}))
        return {};
    return FormatNumber(asShown(value, mask));
}

QString FormatNumber(double value) {
    return formatSignificant(value, 15);
}

QString formatSignificant(double value, int digits) {
    if (!std::isfinite(value))
        return {};
    const bool negative = std::signbit(value);
    Digits d = significant15(value);
    if (digits < 15)
        roundTo(d, std::max(digits, 1));
    if (allZero(d.digits))
        return QStringLiteral("0");
    // The 15-digit form decides the exponent range: 9.99999999999999999E14 counts as 1E15.
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < 15)
        return plainText(d, negative, false);
    std::string mantissa = d.digits;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string text = negative ? "-" : "";
    text += mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        text += '.' + mantissa.substr(1);
    return QString::fromLatin1(text) + exponentText(exponent);
}

} // namespace bearing
