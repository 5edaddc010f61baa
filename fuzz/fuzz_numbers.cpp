// Number reading and formatting: every text the program writes has the form of its mask and
// reads back as the value it shows; reading any text gives a number, never a NaN.
#include "fuzz_input.h"
#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using bearing::Mask;

namespace {

bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString describe(double value, const QString& text) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QStringLiteral("value %1 text \"%2\"")
        .arg(QLatin1StringView(buffer, end - buffer), text);
}

// The leading number of a text as the rule describes it, cut out by hand, and its value by
// Qt's own parser: an oracle that shares no code with the program's reader.
double oracle(QStringView text, bool exponent) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += text[i++];
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9') {
            digit = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += text[i];
    }
    if (!digit)
        return 0.0;
    if (exponent && i < text.size() && text[i] == u'E') {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype from = j;
        while (j < text.size() && text[j] >= u'0' && text[j] <= u'9')
            ++j;
        if (j > from)
            number += text.sliced(i, j - i);
    }
    // Qt gives an infinity for an overflow and zero for an underflow, as the program reads them;
    // that it also flags both as not ok does not matter here.
    return QLocale::c().toDouble(number);
}

void checkReading(const QString& text) {
    const double plain = bearing::ReadNumber(text);
    const double shown = bearing::readShownNumber(text);
    if (std::isnan(plain) || std::isnan(shown))
        fuzz::fail("a text read as NaN", text);
    if (!text.contains(u'E') && !sameDouble(plain, shown))
        fuzz::fail("the two readers differ on a text without an exponent", text);
    const QString longer = text + u'x';
    if (!sameDouble(plain, bearing::ReadNumber(longer)) ||
        !sameDouble(shown, bearing::readShownNumber(longer)))
        fuzz::fail("what follows the number changed its value", text);
    if (plain != oracle(text, false))
        fuzz::fail("ReadNumber disagrees with the oracle", describe(plain, text));
    if (shown != oracle(text, true))
        fuzz::fail("readShownNumber disagrees with the oracle", describe(shown, text));
}

// The decimal rounding of |value| to 15 significant digits, which every mask rounds from.
struct Significant {
    double magnitude; // the 15-digit decimal as the nearest double, an infinity beyond them
    int exponent;     // its power of ten
};

Significant significant15(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14)
                         .ptr;
    Significant s{};
    // The largest doubles round to 1.79769313486232E+308, which lies beyond them all.
    if (std::from_chars(buffer, end, s.magnitude).ec == std::errc::result_out_of_range)
        s.magnitude = HUGE_VAL;
    const char* e = std::find(buffer, end, 'e') + 1;
    std::from_chars(e + (*e == '+'), end, s.exponent);
    return s;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "-"?, an integer part without leading zeros, then a point and at most `decimals` decimals
// without a trailing zero; where the point is optional, it shows only with decimals.
bool isPlainForm(QStringView t, int decimals, bool pointRequired) {
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype integerFrom = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    const qsizetype integerDigits = i - integerFrom;
    if (integerDigits == 0 || (integerDigits > 1 && t[integerFrom] == u'0'))
        return false;
    if (i == t.size())
        return !pointRequired;
    if (t[i] != u'.')
        return false;
    const QStringView fraction = t.sliced(i + 1);
    if (fraction.size() > decimals || fraction.endsWith(u'0') ||
        (!pointRequired && fraction.isEmpty()))
        return false;
    for (QChar c : fraction)
        if (!isDigit(c))
            return false;
    // A zero shows without a sign.
    return !t.startsWith(u'-') ||
           std::any_of(t.begin(), t.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// "E", a sign and two digits, three from 100 on.
bool isExponent(QStringView t) {
    if (t.size() < 4 || t.size() > 5 || t[0] != u'E' || (t[1] != u'+' && t[1] != u'-'))
        return false;
    if (t.size() == 5 && t[2] == u'0')
        return false;
    return std::all_of(t.begin() + 2, t.end(), isDigit);
}

int significantDigits(QStringView t) {
    std::string digits;
    for (QChar c : t)
        if (isDigit(c))
            digits += static_cast<char>(c.unicode());
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0
                                      : static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

long double spacing(double x) {
    const double a = std::fabs(x);
    return static_cast<long double>(std::nextafter(a, HUGE_VAL)) - a;
}

// The text reads back within half of `unit` from `expected`, give or take the two conversions
// to double. A shown value beyond the largest double ("1.80E+308", or the largest doubles
// through 15 digits) has no double: it reads as an infinity, like any number beyond the range.
bool readsBack(const QString& text, double expected, long double unit) {
    const double back = bearing::readShownNumber(text);
    const long double shown = std::strtold(text.toLatin1().constData(), nullptr);
    if (std::fabs(shown) > std::numeric_limits<double>::max())
        return std::isinf(back) && std::signbit(back) == std::signbit(shown);
    const long double difference = std::fabs(static_cast<long double>(back) - expected);
    const long double slack = 2 * std::max(spacing(back), spacing(expected));
    return difference <= unit / 2 * (1 + 1e-15L) + slack;
}

// asShown rounds without writing the text; it must give what reading the text gives, to the
// bit and the sign.
void checkAsShown(double value, std::optional<Mask> mask, const QString& text) {
    const double shown = mask ? bearing::asShown(value, *mask) : bearing::asShown(value);
    const double read = bearing::readShownNumber(text);
    if (!sameDouble(shown, read) || std::signbit(shown) != std::signbit(read))
        fuzz::fail("asShown disagrees with the text it stands for", describe(value, text));
}

void checkMasks(double value) {
    const Significant s = significant15(value);
    const double expected = std::signbit(value) ? -s.magnitude : s.magnitude;
    const std::pair<Mask, int> decimalMasks[] = {
        {Mask::Decimals2, 2}, {Mask::Decimals3, 3}, {Mask::Decimals4, 4}, {Mask::Decimals6, 6}};
    for (const auto& [mask, decimals] : decimalMasks) {
        const QString text = bearing::FormatNumber(value, mask);
        if (!isPlainForm(text, decimals, true) || fuzz::hasNonFinite(text))
            fuzz::fail("a decimal mask wrote a text out of its form", describe(value, text));
        if (!readsBack(text, expected, std::pow(10.0L, -decimals)))
            fuzz::fail("a decimal mask text reads back off its value", describe(value, text));
        checkAsShown(value, mask, text);
    }

    const QString text = bearing::FormatNumber(value, Mask::Scientific);
    const QStringView t = text;
    const qsizetype m = t.startsWith(u'-') ? 1 : 0;
    const bool form = t.size() >= m + 8 && isDigit(t[m]) && t[m + 1] == u'.' && isDigit(t[m + 2]) &&
                      isDigit(t[m + 3]) && isExponent(t.sliced(m + 4)) &&
                      (t[m] != u'0' || (value == 0 && text == u"0.00E+00"));
    if (!form || fuzz::hasNonFinite(text))
        fuzz::fail("the scientific mask wrote a text out of its form", describe(value, text));
    if (!readsBack(text, expected, std::pow(10.0L, s.exponent - 2)))
        fuzz::fail("a scientific text reads back off its value", describe(value, text));
    checkAsShown(value, Mask::Scientific, text);
}

void checkGeneral(double value) {
    const QString text = bearing::FormatNumber(value);
    const Significant s = significant15(value);
    const qsizetype e = text.indexOf(u'E');
    const bool exponentForm = value != 0 && (s.exponent < -4 || s.exponent >= 15);
    bool form = false;
    if (value == 0) {
        form = text == u"0";
    } else if (!exponentForm) {
        // 15 digits from 1E-4 on take up to 18 decimals.
        form = e < 0 && isPlainForm(text, 18, false) && significantDigits(text) <= 15;
    } else if (e > 0) {
        // One digit before the point: a plain form of a value below 10.
        const QStringView mantissa = QStringView(text).first(e);
        const QStringView digits = mantissa.sliced(mantissa.startsWith(u'-') ? 1 : 0);
        form = isPlainForm(mantissa, 14, false) && digits[0] != u'0' &&
               (digits.size() == 1 || digits[1] == u'.') && isExponent(QStringView(text).sliced(e));
    }
    if (!form || fuzz::hasNonFinite(text))
        fuzz::fail("the general format wrote a text out of its form", describe(value, text));
    const double expected = std::signbit(value) ? -s.magnitude : s.magnitude;
    if (bearing::readShownNumber(text) != expected)
        fuzz::fail("a general format text reads back off its 15-digit value",
                   describe(value, text));
    checkAsShown(value, std::nullopt, text);
}

void checkFormatting(double value) {
    if (!std::isfinite(value)) {
        const Mask masks[] = {Mask::Decimals2, Mask::Decimals3, Mask::Decimals4, Mask::Decimals6,
                              Mask::Scientific};
        for (Mask mask : masks)
            if (!bearing::FormatNumber(value, mask).isEmpty())
                fuzz::fail("a non-finite value got a masked text",
                           bearing::FormatNumber(value, mask));
        if (!bearing::FormatNumber(value).isEmpty())
            fuzz::fail("a non-finite value got a text", bearing::FormatNumber(value));
        return;
    }
    checkMasks(value);
    checkGeneral(value);
}

// A decimal such as 1.2345 or 5E-05: the halves and the borders of the exponent form lie on
// short decimals, which raw bit patterns almost never hit.
double shortDecimal(fuzz::Input& in) {
    const auto mantissa = in.value<int64_t>();
    const int exponent = in.value<int16_t>() % 340;
    const std::string number = std::to_string(mantissa) + 'e' + std::to_string(exponent);
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    switch (in.byte() % 3) {
    case 0:
        checkReading(in.text(4096));
        break;
    case 1:
        checkFormatting(in.value<double>());
        break;
    default:
        checkFormatting(shortDecimal(in));
        break;
    }
    return 0;
}
