#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QWidget;

// Real input for in-process widget tests: xdotool sends X events through the
// X server, exactly as a person's mouse and keyboard would, while the test
// keeps Qt's event loop running so the program under test receives them.
namespace xinput {

// Runs xdotool with `args` and waits for it, processing events meanwhile;
// then lets the program handle what the command caused.
void xdotool(const QStringList& args);

void moveTo(QPoint global);
// Moves to `at` in `widget`'s coordinates (logical pixels).
void moveTo(QWidget* widget, QPoint at);
void press(int button = 1);
void release(int button = 1);
void click(QWidget* widget, QPoint at, int button = 1);
// Key names as xdotool takes them: "Return", "alt+u", "Tab", "shift+Tab".
void key(const QString& keys);
void type(const QString& text);

// Processes events for `ms` milliseconds.
void settle(int ms = 50);

// Where `widget`'s point `at` is on the screen, in device pixels.
QPoint screenPoint(QWidget* widget, QPoint at);

// Another program's window, made the active window while this lives: a
// small xmessage far from the windows under test.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();

private:
    std::unique_ptr<QProcess> m_process;
};

} // namespace xinput
