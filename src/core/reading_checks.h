#pragma once

#include "design.h"

#include <QString>

#include <optional>

// The values the user reads off the pictures and types in (ν from figure 4; ε, Cμ and Cq from
// tables 5 to 7; [p], [v] and [pv] from table 2), each held against the program's own reading
// of the same picture for the design as it stands. Nothing here writes a field: the windows
// show the outcome quietly beside the field, the calculation sheet prints it.
namespace bearing::checks {

struct ReadingCheck {
    enum class Outcome {
        Agrees, // within a careful reader's error of the program's reading
        // Typed to fewer decimals than the table gives, and the reading rounded to them: not a
        // disagreement, though the results then differ a little from the reading's
        Rounded,
        Disagrees, // further off than that
        OffTable,  // the program finds nothing to read: the value lies off the picture
    };
    Outcome outcome = Outcome::Agrees;
    // What the picture gives, as the user would read it ("表五读数 ε ≈ 0.583"), or why it
    // gives nothing.
    QString reading;
    // Where it was read, for a reader who looks again ("L-HL32、L-TSA32 曲线，tm=50℃"); may be
    // empty.
    QString where;
    QString symbol; // of the value read: "ε", "〔p〕"
    QString typed;  // the value as the user typed it: "0.5"
    // Where the value typed is the reading rounded, what the reading gives instead: "按读数算得
    // hmin = 31.29 μm，输入 0.6 时为 30 μm".
    QString roundingNote;

    // The value may stand: it agrees with the reading, or is that reading rounded.
    bool stands() const { return outcome == Outcome::Agrees || outcome == Outcome::Rounded; }

    // The reading with where it was read: "图四读数 ν ≈ 21～22.1 mm²/s（L-HL32、L-TSA32 曲线，
    // tm=50℃）".
    QString inFull() const { return where.isEmpty() ? reading : reading + u'（' + where + u'）'; }
    // What the flag beside the field says: "输入值 0.5 与表五读数 ε ≈ 0.583 不符", "无法核对：
    // 表二未给出…"; nothing where the value stands.
    QString flagText() const;
};

// The fields that hold a value read off a picture.
inline constexpr Form1Id form1Readings[] = {Form1Id::Textpp, Form1Id::Textvv, Form1Id::Textpv,
                                            Form1Id::Textyunn};
inline constexpr Form2Id form2Readings[] = {Form2Id::Textybsl, Form2Id::Textmctx, Form2Id::Textcq};

// The check of a field's value; none while the field is empty or the picture has nothing yet
// to be read by (no CF for ε, no material for [p], no oil or tm for ν).
std::optional<ReadingCheck> checkReading(const Design& design, Form1Id field);
std::optional<ReadingCheck> checkReading(const Design& design, Form2Id field);

} // namespace bearing::checks
