#pragma once

// The widgets of both windows that hold a part of a design. Each name is the widget's own
// name in its window, so the window is part of the address (Label10 and Command1 exist twice).

#define BEARING_FORM1_FIELDS(X)                                                                    \
    X(Textf)                                                                                       \
    X(Textn)                                                                                       \
    X(Textd) X(Cmb1) X(Cmb2) X(Label10) X(Textbd) X(Textb) X(Cmb3) X(Cmb4) X(Textpp) X(Textvv)     \
        X(Textpv) X(Textp) X(Textv) X(Textpv1) X(Command1) X(Label11) X(Textjx) X(Label17) X(Cmb5) \
            X(Textmd) X(Textcp) X(Texttm) X(Textyunn) X(Textdongn) X(Command2) X(Command3)

#define BEARING_FORM2_FIELDS(X)                                                                    \
    X(Command1)                                                                                    \
    X(Textcf)                                                                                      \
    X(Textybsl) X(Texthmin) X(Texts) X(Textrz1) X(Textrz2) X(Command2) X(Label10) X(Textmctx)      \
        X(Textcq) X(Textdt) X(Textt1) X(Command3) X(Label15) X(Textmc) X(Textgh) X(Textqv)         \
            X(Textzjjx) X(Textmin) X(Textmax) X(Command4) X(Command5) X(Command6) X(Command7)      \
                X(Label26) X(Label48) X(Label49) X(Textccf) X(Textccf1) X(Textccf2) X(Texty1)      \
                    X(Texty2) X(Texty) X(Textyy) X(Textyy1) X(Textyy2) X(Textccff1) X(Textccff2)   \
                        X(Textccff) X(Textyyy) X(Textyyy1) X(Textyyy2) X(Textccq1) X(Textccq2)     \
                            X(Textccq)
