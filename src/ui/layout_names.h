#pragma once

#include "field_store.h"

#include <optional>

// The widgets of each window that hold no part of a design: the frames, and the captions, units
// and hints beside the fields. With the fields of the field table they name every widget of a
// layout, so that a layout row, a screen reader's pairing or a focus order that misspells a
// name does not compile.

// clang-format off
#define BEARING_FORM1_CAPTIONS(X)                                                               \
    X(Frame1) X(Frame2) X(Frame3) X(Frame5) X(Frame6)                                           \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label9)             \
    X(Label12) X(Label13) X(Label14) X(Label15) X(Label16) X(Label18) X(Label19) X(Label20)     \
    X(Label21) X(Label22) X(Label23) X(Label24) X(Label25) X(Label26) X(Label27) X(Label28)     \
    X(Label29) X(Label30) X(Label31) X(Label34) X(Label35) X(Label36) X(Label37) X(Label38)     \
    X(Label39)

#define BEARING_FORM2_CAPTIONS(X)                                                               \
    X(Frame1) X(Frame2) X(Frame3) X(Frame7) X(Frame8) X(Frame9)                                 \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8) X(Label9)   \
    X(Label11) X(Label12) X(Label13) X(Label14) X(Label16) X(Label17) X(Label18) X(Label19)     \
    X(Label20) X(Label21) X(Label22) X(Label23) X(Label24) X(Label25) X(Label28) X(Label29)     \
    X(Label30) X(Label31) X(Label32) X(Label33) X(Label34) X(Label35) X(Label36) X(Label37)     \
    X(Label38) X(Label39) X(Label42) X(Label43) X(Label44) X(Label45) X(Label46) X(Label47)
// clang-format on

namespace bearing::ui {

#define BEARING_CAPTION(name) name,
enum class Form1Caption { BEARING_FORM1_CAPTIONS(BEARING_CAPTION) };
enum class Form2Caption { BEARING_FORM2_CAPTIONS(BEARING_CAPTION) };
#undef BEARING_CAPTION

const char* nameOf(Form1Caption id);
const char* nameOf(Form2Caption id);

// A widget of one window's layout: one of its fields, or one of its captions.
template <typename FieldId, typename CaptionId> class LayoutName {
public:
    // NOLINTNEXTLINE: implicit, so that a row names either kind
    LayoutName(FieldId id) : name_(bearing::nameOf(id)), field_(FormFields<FieldId>::index(id)) {}
    LayoutName(CaptionId id) : name_(nameOf(id)) {} // NOLINT: likewise

    const char* name() const { return name_; }
    // The field's place in the window's sheet; none for a caption.
    std::optional<int> field() const { return field_; }

private:
    const char* name_;
    std::optional<int> field_;
};

using Form1Name = LayoutName<Form1Id, Form1Caption>;
using Form2Name = LayoutName<Form2Id, Form2Caption>;

} // namespace bearing::ui
