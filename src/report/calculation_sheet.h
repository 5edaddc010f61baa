#pragma once

#include "design.h"
#include "paper_numbers.h"
#include "sheet_figures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <variant>

namespace bearing::report {

// A line to be filled in by hand.
inline const QString fillIn = QStringLiteral("＿＿＿＿＿＿＿＿");

// How a check of the design came out on the values the sheet shows.
enum class SheetVerdict {
    Passed,
    Failed,
    NotChecked, // not yet made on these values, or a value it needs is missing
};

// One line of the calculation sheet.
struct SheetLine {
    enum class Kind {
        Quantity, // symbol = formula = numbers = value unit
        Choice,   // a choice from a list, or a remark of the window
        Reading,  // what a reference table gives, beside the value the user read
        Check,    // the conditions of a check and its verdict
    };

    Kind kind = Kind::Quantity;
    QString name;    // the quantity, or the check, in words
    QString symbol;  // empty for a choice
    QString formula; // written with the symbols; empty for a value entered or read
    QString numbers; // the formula with the numbers put in
    QString value;   // as the window shows it; the verdict's words for a check
    QString unit;
    QString note;           // where a value comes from, or what to heed about it
    QStringList conditions; // of a check, each with its numbers
    SheetVerdict verdict = SheetVerdict::NotChecked;
};

struct SheetFigure {
    SheetPicture picture;
    QString caption; // "图1 …": the sheet numbers its figures in their order
};

// A ruled table of the sheet: its column headings, then its rows.
struct SheetTable {
    QStringList headings;
    QList<QStringList> rows;
    // Its caption over it; the sheet numbers its tables in their order ("表1 主要设计结果"), and
    // a table that goes on over a page says so there ("续表1").
    QString caption = {};
    int number = 0;
};

struct SheetSection {
    QString title;
    QList<SheetLine> lines;
    std::optional<SheetTable> table = {};
    QList<SheetFigure> figures = {};
    // The table stands before this many of the lines; after them all where unset.
    std::optional<qsizetype> tableAfterLines = {};
    // A part of a numbered section set under a heading of its own within it ("最小油膜厚度"
    // under "五、承载能力计算"); the section that continues the one before has no title of its own.
    QString subheading = {};
    bool continuesPrevious = false;

    // How many lines come before the table.
    qsizetype linesBeforeTable() const {
        return std::clamp<qsizetype>(tableAfterLines.value_or(lines.size()), 0, lines.size());
    }
};

// A line of the cover: the label, and the value, or nothing where it is to be filled in by hand.
struct CoverLine {
    QString label;
    QString value;
};

// The design calculation sheet: every step of the two windows in their order, each input with
// its unit, each result with its formula, its numbers and the value the window shows, the
// table readings and the checks with their verdicts, and a conclusion.
struct CalculationSheet {
    QString title;
    QString program;
    QDate date;
    QList<CoverLine> cover; // 设计者, 班级, 学号, 指导教师 and 日期
    QList<SheetSection> sections;
    // The last section: how every check came out, and what that means for the design.
    SheetSection conclusion;
    SheetVerdict overall = SheetVerdict::NotChecked;
    QString summary; // the design's conclusion in one sentence
};

CalculationSheet calculationSheet(const Design& design, QDate date);
// The same with the clearance study given: one worked out already, or a coarser one.
CalculationSheet calculationSheet(const Design& design, QDate date,
                                  const std::optional<engine::ClearanceStudy>& study);
// The same with all its studies given.
CalculationSheet calculationSheet(const Design& design, QDate date, const SheetStudies& studies);

// A line that states a choice or a remark, with a note where it has one.
SheetLine choiceLine(const QString& name, const QString& value, const QString& note = {});
// A check: its name, its one condition with the numbers put in, its verdict in words.
SheetLine checkLine(const QString& name, const QString& condition, SheetVerdict verdict,
                    const QString& value, const QString& note = {});

// A quantity's steps, each equal to the next: the symbol, the formula, the formula with its
// numbers, and the value with its unit (those that the line has).
QStringList expressionParts(const SheetLine& line);

// A line as it is printed after its name; for a quantity its steps joined by " = ", as
// "p = F/(dB) = 10000/(100×100) = 1. MPa".
QString expressionOf(const SheetLine& line);

// The sheet as plain text, one line of the sheet a line, for a quick look and for tests.
QStringList plainText(const CalculationSheet& sheet);

} // namespace bearing::report
