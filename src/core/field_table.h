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
// reaction writes it and the calculation sheet prints it by that one column. The last column
// says whether the field holds a quantity of the design (Quantity: QuantityId::load for
// Textf, whose symbol, words and unit core/quantities states) or none (a button, a caption, a
// look-up panel's working).
//
// To add a field: a line here, a row in its window's layout, and its reactions.

// clang-format off
#define BEARING_FORM1_FIELDS(X)                                                                   \
    X(Textf,     Entry,        Numeric, Open,     load,                        Typed,     Quantity) \
    X(Textn,     Entry,        Numeric, Locked,   rotationalSpeed,             Typed,     Quantity) \
    X(Textd,     Entry,        Numeric, Locked,   journalDiameter,             Typed,     Quantity) \
    X(Cmb1,      PickList,     None,    Open,     bearingType,                 Typed,     Quantity) \
    X(Cmb2,      PickList,     None,    Open,     structureForm,               Typed,     Quantity) \
    X(Label10,   Label,        None,    Open,     structureRemark,             Typed,     None)    \
    X(Textbd,    Entry,        Numeric, Open,     widthRatio,                  Typed,     Quantity) \
    X(Textb,     Entry,        None,    Locked,   bearingWidth,                General,   Quantity) \
    X(Cmb3,      EditableList, None,    Open,     materialFamily,              Typed,     Quantity) \
    X(Cmb4,      EditableList, None,    Open,     materialGrade,               Typed,     Quantity) \
    X(Textpp,    Entry,        Numeric, Open,     allowedPressure,             Typed,     Quantity) \
    X(Textvv,    Entry,        Numeric, Open,     allowedSpeed,                Typed,     Quantity) \
    X(Textpv,    Entry,        Numeric, Open,     allowedPv,                   Typed,     Quantity) \
    X(Textp,     Entry,        None,    Disabled, meanPressure,                Decimals3, Quantity) \
    X(Textv,     Entry,        None,    Disabled, slidingSpeed,                Decimals3, Quantity) \
    X(Textpv1,   Entry,        None,    Disabled, pvValue,                     Decimals3, Quantity) \
    X(Command1,  Button,       None,    Open,     checkMaterial,               Typed,     None)    \
    X(Label11,   Label,        None,    Open,     materialVerdict,             Typed,     None)    \
    X(Textjx,    Entry,        Numeric, Open,     relativeClearance,           Typed,     Quantity) \
    X(Label17,   Label,        None,    Open,     recommendedClearance,        Decimals4, None)    \
    X(Cmb5,      EditableList, None,    Open,     oilGrade,                    Typed,     Quantity) \
    X(Textmd,    Entry,        Numeric, Open,     density,                     Typed,     Quantity) \
    X(Textcp,    Entry,        Numeric, Open,     specificHeat,                Typed,     Quantity) \
    X(Texttm,    Entry,        Numeric, Open,     meanTemperature,             Typed,     Quantity) \
    X(Textyunn,  Entry,        Numeric, Open,     kinematicViscosity,          Typed,     Quantity) \
    X(Textdongn, Entry,        None,    Locked,   dynamicViscosity,            Decimals4, Quantity) \
    X(Command2,  Button,       None,    Disabled, nextStep,                    Typed,     None)    \
    X(Command3,  Button,       None,    Open,     quit,                        Typed,     None)

#define BEARING_FORM2_FIELDS(X)                                                                   \
    X(Command1,  Button,       None,    Open,     computeLoadCoefficient,      Typed,     None)    \
    X(Textcf,    Entry,        None,    Locked,   loadCoefficient,             General,   Quantity) \
    X(Textybsl,  Entry,        Free,    Open,     eccentricity,                Typed,     Quantity) \
    X(Texthmin,  Entry,        None,    Locked,   filmThickness,               Decimals4, Quantity) \
    X(Texts,     Entry,        Numeric, Open,     safetyFactor,                Typed,     Quantity) \
    X(Textrz1,   Entry,        Numeric, Open,     journalRoughness,            Typed,     Quantity) \
    X(Textrz2,   Entry,        Numeric, Open,     boreRoughness,               Typed,     Quantity) \
    X(Command2,  Button,       None,    Open,     checkFilm,                   Typed,     None)    \
    X(Label10,   Label,        None,    Open,     filmVerdict,                 Typed,     None)    \
    X(Textmctx,  Entry,        Numeric, Open,     frictionCharacteristic,      Typed,     Quantity) \
    X(Textcq,    Entry,        Free,    Locked,   flowCoefficient,             Typed,     Quantity) \
    X(Textdt,    Entry,        None,    Locked,   temperatureRise,             General,   Quantity) \
    X(Textt1,    Entry,        None,    Locked,   inletTemperature,            General,   Quantity) \
    X(Command3,  Button,       None,    Open,     checkInletTemperature,       Typed,     None)    \
    X(Label15,   Label,        None,    Open,     inletVerdict,                Typed,     None)    \
    X(Textmc,    Entry,        None,    Locked,   frictionCoefficient,         Decimals6, Quantity) \
    X(Textgh,    Entry,        None,    Locked,   frictionPower,               Decimals4, Quantity) \
    X(Textqv,    Entry,        None,    Locked,   oilFlow,                     Scientific,Quantity) \
    X(Textzjjx,  Entry,        None,    Locked,   diametralClearance,          Decimals6, Quantity) \
    X(Textmin,   Entry,        None,    Locked,   smallestClearance,           Decimals4, Quantity) \
    X(Textmax,   Entry,        None,    Locked,   largestClearance,            Decimals4, Quantity) \
    X(Command4,  Button,       None,    Open,     computeFriction,             Typed,     None)    \
    X(Command5,  Button,       None,    Open,     saveReport,                  Typed,     None)    \
    X(Command6,  Button,       None,    Open,     quit,                        Typed,     None)    \
    X(Command7,  Button,       None,    Open,     previousStep,                Typed,     None)    \
    X(Label26,   Label,        None,    Open,     loadSummary,                 Decimals4, None)    \
    X(Label48,   Label,        None,    Open,     frictionSummary,             Typed,     None)    \
    X(Label49,   Label,        None,    Open,     flowSummary,                 Typed,     None)    \
    X(Textccf,   Entry,        Numeric, Open,     epsilonPanelKnown,           Typed,     None)    \
    X(Textccf1,  Entry,        Numeric, Locked,   epsilonPanelLowerArgument,   Typed,     None)    \
    X(Textccf2,  Entry,        Numeric, Locked,   epsilonPanelUpperArgument,   Typed,     None)    \
    X(Texty1,    Entry,        Numeric, Locked,   epsilonPanelLowerValue,      Typed,     None)    \
    X(Texty2,    Entry,        Numeric, Locked,   epsilonPanelUpperValue,      Typed,     None)    \
    X(Texty,     Entry,        None,    Locked,   epsilonPanelResult,          Decimals3, None)    \
    X(Textyy,    Entry,        Numeric, Open,     frictionPanelKnown,          Typed,     None)    \
    X(Textyy1,   Entry,        Numeric, Locked,   frictionPanelLowerArgument,  Typed,     None)    \
    X(Textyy2,   Entry,        Numeric, Locked,   frictionPanelUpperArgument,  Typed,     None)    \
    X(Textccff1, Entry,        Free,    Locked,   frictionPanelLowerValue,     Typed,     None)    \
    X(Textccff2, Entry,        Numeric, Locked,   frictionPanelUpperValue,     Typed,     None)    \
    X(Textccff,  Entry,        None,    Locked,   frictionPanelResult,         Decimals3, None)    \
    X(Textyyy,   Entry,        Numeric, Open,     flowPanelKnown,              Typed,     None)    \
    X(Textyyy1,  Entry,        Numeric, Locked,   flowPanelLowerArgument,      Typed,     None)    \
    X(Textyyy2,  Entry,        Numeric, Locked,   flowPanelUpperArgument,      Typed,     None)    \
    X(Textccq1,  Entry,        Numeric, Locked,   flowPanelLowerValue,         Typed,     None)    \
    X(Textccq2,  Entry,        Numeric, Locked,   flowPanelUpperValue,         Typed,     None)    \
    X(Textccq,   Entry,        None,    Locked,   flowPanelResult,             Decimals3, None)
// clang-format on
