#pragma once

// Every widget of both windows that holds a part of a design, one line each, in the order of
// its window's layout: its name (the widget's own name in its window; the window is part of
// the address, since Label10 and Command1 exist twice), what kind of widget it is, whether
// its keystrokes pass the numeric entry filter, and how it starts: Open (editable, on the
// entry background), Locked (read-only, grey) or Disabled (greyed out; an entry field also
// read-only).
//
// To add a field: a line here, a row in its window's layout, and its reactions.

// clang-format off
#define BEARING_FORM1_FIELDS(X)                         \
    X(Textf,     Entry,        Numeric, Open)           \
    X(Textn,     Entry,        Numeric, Locked)         \
    X(Textd,     Entry,        Numeric, Locked)         \
    X(Cmb1,      PickList,     None,    Open)           \
    X(Cmb2,      PickList,     None,    Open)           \
    X(Label10,   Label,        None,    Open)           \
    X(Textbd,    Entry,        Numeric, Open)           \
    X(Textb,     Entry,        None,    Locked)         \
    X(Cmb3,      EditableList, None,    Open)           \
    X(Cmb4,      EditableList, None,    Open)           \
    X(Textpp,    Entry,        Numeric, Open)           \
    X(Textvv,    Entry,        Numeric, Open)           \
    X(Textpv,    Entry,        Numeric, Open)           \
    X(Textp,     Entry,        None,    Disabled)       \
    X(Textv,     Entry,        None,    Disabled)       \
    X(Textpv1,   Entry,        None,    Disabled)       \
    X(Command1,  Button,       None,    Open)           \
    X(Label11,   Label,        None,    Open)           \
    X(Textjx,    Entry,        Numeric, Open)           \
    X(Label17,   Label,        None,    Open)           \
    X(Cmb5,      EditableList, None,    Open)           \
    X(Textmd,    Entry,        Numeric, Open)           \
    X(Textcp,    Entry,        Numeric, Open)           \
    X(Texttm,    Entry,        Numeric, Open)           \
    X(Textyunn,  Entry,        Numeric, Open)           \
    X(Textdongn, Entry,        None,    Locked)         \
    X(Command2,  Button,       None,    Disabled)       \
    X(Command3,  Button,       None,    Open)

#define BEARING_FORM2_FIELDS(X)                         \
    X(Command1,  Button,       None,    Open)           \
    X(Textcf,    Entry,        None,    Locked)         \
    X(Textybsl,  Entry,        Free,    Open)           \
    X(Texthmin,  Entry,        None,    Locked)         \
    X(Texts,     Entry,        Numeric, Open)           \
    X(Textrz1,   Entry,        Numeric, Open)           \
    X(Textrz2,   Entry,        Numeric, Open)           \
    X(Command2,  Button,       None,    Open)           \
    X(Label10,   Label,        None,    Open)           \
    X(Textmctx,  Entry,        Numeric, Open)           \
    X(Textcq,    Entry,        Free,    Locked)         \
    X(Textdt,    Entry,        None,    Locked)         \
    X(Textt1,    Entry,        None,    Locked)         \
    X(Command3,  Button,       None,    Open)           \
    X(Label15,   Label,        None,    Open)           \
    X(Textmc,    Entry,        None,    Locked)         \
    X(Textgh,    Entry,        None,    Locked)         \
    X(Textqv,    Entry,        None,    Locked)         \
    X(Textzjjx,  Entry,        None,    Locked)         \
    X(Textmin,   Entry,        None,    Locked)         \
    X(Textmax,   Entry,        None,    Locked)         \
    X(Command4,  Button,       None,    Open)           \
    X(Command5,  Button,       None,    Open)           \
    X(Command6,  Button,       None,    Open)           \
    X(Command7,  Button,       None,    Open)           \
    X(Label26,   Label,        None,    Open)           \
    X(Label48,   Label,        None,    Open)           \
    X(Label49,   Label,        None,    Open)           \
    X(Textccf,   Entry,        Numeric, Open)           \
    X(Textccf1,  Entry,        Numeric, Locked)         \
    X(Textccf2,  Entry,        Numeric, Locked)         \
    X(Texty1,    Entry,        Numeric, Locked)         \
    X(Texty2,    Entry,        Numeric, Locked)         \
    X(Texty,     Entry,        None,    Locked)         \
    X(Textyy,    Entry,        Numeric, Open)           \
    X(Textyy1,   Entry,        Numeric, Locked)         \
    X(Textyy2,   Entry,        Numeric, Locked)         \
    X(Textccff1, Entry,        Free,    Locked)         \
    X(Textccff2, Entry,        Numeric, Locked)         \
    X(Textccff,  Entry,        None,    Locked)         \
    X(Textyyy,   Entry,        Numeric, Open)           \
    X(Textyyy1,  Entry,        Numeric, Locked)         \
    X(Textyyy2,  Entry,        Numeric, Locked)         \
    X(Textccq1,  Entry,        Numeric, Locked)         \
    X(Textccq2,  Entry,        Numeric, Locked)         \
    X(Textccq,   Entry,        None,    Locked)
// clang-format on
