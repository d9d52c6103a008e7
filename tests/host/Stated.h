// The numbers that a text states: in figures, with the 万 or 亿 that may follow, and in words where they count
// something ("一次", "六个", "两座").
#pragma once

#include <QRegularExpression>
#include <string>
#include <vector>

#include "platform/engine/Numbers.h"

namespace yunjie::test {

/// What a number in words counts.
inline constexpr const char* counters =
    "个|次|座|名|层|天|日|张|颗|种|位|点|级|转|格|只|件|套|回合|小时|分钟|秒|字|倍|项|条|周";

/// The figures of a number in words.
inline constexpr const char* numerals = "零|一|二|两|三|四|五|六|七|八|九|十";

/// Words that hold a numeral without stating a number of the rules: "this one", "that one", "the same", "another", the
/// second tap
/// that every warning asks for, "as a rebirth does", what a set of stars is, the names of the two fate stones, and
/// "each level up".
inline constexpr const char* notCounts =
    "(?:这|那|同|另)(?:一|两)|再点一次|再试一次|与一次转生相同|选一颗星|(?:一|二)级(?:命运石|（)|每升一级";

/// A number in words, up to 99.
inline Int64 valueOfNumeral(const QString& words) {
    static const QString figures = "零一二三四五六七八九";
    const auto figure = [](QChar c) { return c == u'两' ? 2 : static_cast<int>(figures.indexOf(c)); };
    const qsizetype ten = words.indexOf(u'十');
    if (ten < 0) return figure(words.back());
    const int tens = ten == 0 ? 1 : figure(words.at(ten - 1));
    return tens * 10 + (ten + 1 < words.size() ? figure(words.at(ten + 1)) : 0);
}

/// The numbers of a text without markup, in their order.
inline std::vector<Int64> numbersIn(const std::string& plain) {
    static const QRegularExpression skipped(notCounts);
    static const QRegularExpression number(QString("([0-9]+)(万|亿)?|((?:%1)+)(?=%2)").arg(numerals, counters));
    const QString text = QString::fromStdString(plain).remove(skipped);
    std::vector<Int64> found;
    for (auto match = number.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        if (!one.captured(3).isEmpty()) {
            found.push_back(valueOfNumeral(one.captured(3)));
            continue;
        }
        const Int64 unit = one.captured(2) == "万" ? 10'000 : one.captured(2) == "亿" ? 100'000'000 : 1;
        found.push_back(one.captured(1).toLongLong() * unit.get());
    }
    return found;
}

}  // namespace yunjie::test
