#pragma once

#include <QTest>

// A test that needs a tool outside the program (an X server, xprop, pdftotext, a locale) skips
// where the tool is missing, so that a developer without it can still run the rest. Where the
// test command has installed every tool (BEARING_REQUIRE_TOOLS set), a missing one is a fault
// of the set-up and fails the test instead of passing it quietly.
#define BEARING_SKIP_WITHOUT_TOOL(reason)                                                          \
    do {                                                                                           \
        if (qEnvironmentVariableIsSet("BEARING_REQUIRE_TOOLS"))                                    \
            QFAIL(reason);                                                                         \
        QSKIP(reason);                                                                             \
    } while (false)
