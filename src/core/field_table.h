#pragma once

// Every widget of both windows that holds a part of a design, one line each, in the order of
// its window's layout: its name (the widget's own name in its window; the window is part of
// the address, since Label10 and Command1 exist twice), what kind of widget it is, whether
// its keystrokes pass the numeric entry filter, how it starts: Open (editable, on the entry
// background), Locked (read-only, grey) or Disabled (greyed out; an entry field also
// read-only), what it holds, in words: the name that code away from the windows uses
// (form1::kinematicViscosity for Textyunn), and how the program writes a result into it:
// through a mask (Decimals3 "0.###" … Scientific "0.00E+00"), in the general format, or not at
// all (Typed: what the user types or chooses, a caption). The engine rounds a result, the
// reaction writes it and the calculation sheet prints it by that one column.
//
// To add a field: a line here, a row in its window's layout, and its reactions.

// clang-format off
#define BEARING_FORM1_FIELDS(X)                                                                   \
    X(Textf,     Entry,        Numeric, Open,     load,                        Typed)             \
    X(Textn,     Entry,        Numeric, Locked,   rotationalSpeed,             Typed)             \
    X(Textd,     Entry,        Numeric, Locked,   journalDiameter,             Typed)             \
    X(Cmb1,      PickList,     None,    Open,     bearingType,                 Typed)             \
    X(Cmb2,      PickList,     None,    Open,     structureForm,               Typed)             \
    X(Label10,   Label,        None,    Open,     structureRemark,             Typed)             \
    X(Textbd,    Entry,        Numeric, Open,     widthRatio,                  Typed)             \
    X(Textb,     Entry,        None,    Locked,   bearingWidth,                General)           \
    X(Cmb3,      EditableList, None,    Open,     materialFamily,              Typed)             \
    X(Cmb4,      EditableList, None,    Open,     materialGrade,               Typed)             \
    X(Textpp,    Entry,        Numeric, Open,     allowedPressure,             Typed)             \
    X(Textvv,    Entry,        Numeric, Open,     allowedSpeed,                Typed)             \
    X(Textpv,    Entry,        Numeric, Open,     allowedPv,                   Typed)             \
    X(Textp,     Entry,        None,    Disabled, meanPressure,                Decimals3)         \
    X(Textv,     Entry,        None,    Disabled, slidingSpeed,                Decimals3)         \
    X(Textpv1,   Entry,        None,    Disabled, pvValue,                     Decimals3)         \
    X(Command1,  Button,       None,    Open,     checkMaterial,               Typed)             \
    X(Label11,   Label,        None,    Open,     materialVerdict,             Typed)             \
    X(Textjx,    Entry,        Numeric, Open,     relativeClearance,           Typed)             \
    X(Label17,   Label,        None,    Open,     recommendedClearance,        Decimals4)             \
    X(Cmb5,      EditableList, None,    Open,     oilGrade,                    Typed)             \
    X(Textmd,    Entry,        Numeric, Open,     density,                     Typed)             \
    X(Textcp,    Entry,        Numeric, Open,     specificHeat,                Typed)             \
    X(Texttm,    Entry,        Numeric, Open,     meanTemperature,             Typed)             \
    X(Textyunn,  Entry,        Numeric, Open,     kinematicViscosity,          Typed)             \
    X(Textdongn, Entry,        None,    Locked,   dynamicViscosity,            Decimals4)         \
    X(Command2,  Button,       None,    Disabled, nextStep,                    Typed)             \
    X(Command3,  Button,       None,    Open,     quit,                        Typed)

#define BEARING_FORM2_FIELDS(X)                                                                   \
    X(Command1,  Button,       None,    Open,     computeLoadCoefficient,      Typed)             \
    X(Textcf,    Entry,        None,    Locked,   loadCoefficient,             General)           \
    X(Textybsl,  Entry,        Free,    Open,     eccentricity,                Typed)             \
    X(Texthmin,  Entry,        None,    Locked,   filmThickness,               Decimals4)         \
    X(Texts,     Entry,        Numeric, Open,     safetyFactor,                Typed)             \
    X(Textrz1,   Entry,        Numeric, Open,     journalRoughness,            Typed)             \
    X(Textrz2,   Entry,        Numeric, Open,     boreRoughness,               Typed)             \
    X(Command2,  Button,       None,    Open,     checkFilm,                   Typed)             \
    X(Label10,   Label,        None,    Open,     filmVerdict,                 Typed)             \
    X(Textmctx,  Entry,        Numeric, Open,     frictionCharacteristic,      Typed)             \
    X(Textcq,    Entry,        Free,    Locked,   flowCoefficient,             Typed)             \
    X(Textdt,    Entry,        None,    Locked,   temperatureRise,             General)           \
    X(Textt1,    Entry,        None,    Locked,   inletTemperature,            General)           \
    X(Command3,  Button,       None,    Open,     checkInletTemperature,       Typed)             \
    X(Label15,   Label,        None,    Open,     inletVerdict,                Typed)             \
    X(Textmc,    Entry,        None,    Locked,   frictionCoefficient,         Decimals6)         \
    X(Textgh,    Entry,        None,    Locked,   frictionPower,               Decimals4)         \
    X(Textqv,    Entry,        None,    Locked,   oilFlow,                     Scientific)        \
    X(Textzjjx,  Entry,        None,    Locked,   diametralClearance,          Decimals6)         \
    X(Textmin,   Entry,        None,    Locked,   smallestClearance,           Decimals4)         \
    X(Textmax,   Entry,        None,    Locked,   largestClearance,            Decimals4)         \
    X(Command4,  Button,       None,    Open,     computeFriction,             Typed)             \
    X(Command5,  Button,       None,    Open,     saveReport,                  Typed)             \
    X(Command6,  Button,       None,    Open,     quit,                        Typed)             \
    X(Command7,  Button,       None,    Open,     previousStep,                Typed)             \
    X(Label26,   Label,        None,    Open,     loadSummary,                 Decimals4)             \
    X(Label48,   Label,        None,    Open,     frictionSummary,             Typed)             \
    X(Label49,   Label,        None,    Open,     flowSummary,                 Typed)             \
    X(Textccf,   Entry,        Numeric, Open,     epsilonPanelKnown,           Typed)             \
    X(Textccf1,  Entry,        Numeric, Locked,   epsilonPanelLowerArgument,   Typed)             \
    X(Textccf2,  Entry,        Numeric, Locked,   epsilonPanelUpperArgument,   Typed)             \
    X(Texty1,    Entry,        Numeric, Locked,   epsilonPanelLowerValue,      Typed)             \
    X(Texty2,    Entry,        Numeric, Locked,   epsilonPanelUpperValue,      Typed)             \
    X(Texty,     Entry,        None,    Locked,   epsilonPanelResult,          Decimals3)         \
    X(Textyy,    Entry,        Numeric, Open,     frictionPanelKnown,          Typed)             \
    X(Textyy1,   Entry,        Numeric, Locked,   frictionPanelLowerArgument,  Typed)             \
    X(Textyy2,   Entry,        Numeric, Locked,   frictionPanelUpperArgument,  Typed)             \
    X(Textccff1, Entry,        Free,    Locked,   frictionPanelLowerValue,     Typed)             \
    X(Textccff2, Entry,        Numeric, Locked,   frictionPanelUpperValue,     Typed)             \
    X(Textccff,  Entry,        None,    Locked,   frictionPanelResult,         Decimals3)         \
    X(Textyyy,   Entry,        Numeric, Open,     flowPanelKnown,              Typed)             \
    X(Textyyy1,  Entry,        Numeric, Locked,   flowPanelLowerArgument,      Typed)             \
    X(Textyyy2,  Entry,        Numeric, Locked,   flowPanelUpperArgument,      Typed)             \
    X(Textccq1,  Entry,        Numeric, Locked,   flowPanelLowerValue,         Typed)             \
    X(Textccq2,  Entry,        Numeric, Locked,   flowPanelUpperValue,         Typed)             \
    X(Textccq,   Entry,        None,    Locked,   flowPanelResult,             Decimals3)
// clang-format on
