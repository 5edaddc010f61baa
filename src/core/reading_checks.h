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
        Agrees,    // within a careful reader's error of the program's reading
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

    // The reading with where it was read: "图四读数 ν ≈ 21～22.1 mm²/s（L-HL32、L-TSA32 曲线，
    // tm=50℃）".
    QString inFull() const { return where.isEmpty() ? reading : reading + u'（' + where + u'）'; }
    // What the flag beside the field says: "输入值 0.5 与表五读数 ε ≈ 0.583 不符", "无法核对：
    // 表二未给出…"; nothing where the value agrees.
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
