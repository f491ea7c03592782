#pragma once

#include <QtGlobal>

namespace platform {

class Translations;

// Qt ends a program that cannot open its display with an abort, a core file
// and several lines about platform plugins. While a NoDisplayReport lives,
// such a failure instead ends the program with one line on standard error
// and status 1 (or the status given). Whatever Qt logs meanwhile is held back, and passed on when
// displayOpened() is called, so a good start logs as it always did.
//
// Make one just before the QApplication and call displayOpened() just after.
// The line is in the language of `translations`.
class NoDisplayReport {
public:
    // `failureStatus` is the status the program ends with on the failure.
    explicit NoDisplayReport(const Translations& translations, int failureStatus = 1);
    ~NoDisplayReport();
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;

    void displayOpened();

private:
    QtMessageHandler m_previous = nullptr;
    bool m_active = true;
};

}
