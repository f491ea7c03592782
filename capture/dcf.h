#pragma once

#include "platform/forms/Form.h"

#include <QImage>

#include <cstdint>

class QTimer;

namespace capture {
class PickTarget;
} // namespace capture

namespace platform {
class ImageView;
} // namespace platform

class Tdcform;

// The capture window; other units reach it only here.
extern Tdcform* dcform;

// The channels of the pixel under the mouse at the last move over the
// picture; a press copies them into the colour being edited.
extern std::uint8_t PickedR;
extern std::uint8_t PickedG;
extern std::uint8_t PickedB;

// A small sizable tool window showing a snapshot of the screen beneath it.
// Hovering reads the pixel under the mouse into the title, a press copies it
// into the main window's active colour, and letting go after moving or
// sizing the window takes a new snapshot where it now stands.
class Tdcform : public platform::Form {
    Q_OBJECT

public:
    // Picks go into `pickTarget`, the window the capture window docks to.
    explicit Tdcform(capture::PickTarget& pickTarget);
    ~Tdcform() override;

    platform::ImageView* img1;

    // The snapshot: a 24-bit copy of what the screen showed beneath the
    // client area, in screen pixels; null before the first one.
    const QImage& snapshot() const { return m_snapshot; }

    // Releases the snapshot and clears the picture; nothing when there is
    // no snapshot.
    void discardSnapshot();
    void TakeSnapshot();

    void FormPaint(QObject* Sender);
    void WMExitSizeMove();
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void img1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void img1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void img1Click(QObject* Sender);

protected:
    void formCreate() override;
    void formDestroy() override;
    void closeRequested() override;
    void exitSizeMove(bool dragged) override;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void passToPicture(QMouseEvent* event);
    // After a snapshot that could not be taken: the discarded one back.
    void restoreDiscarded();
    // Makes `read` (of the client area's `size`) the snapshot and the
    // picture; throws platform::ScreenReadError, before the snapshot is
    // replaced, when memory cannot hold them.
    void showSnapshot(QImage read, const QSize& size);
    // Takes a new snapshot where the window has been dragged to, or where
    // the window manager has put it when that is not where its picture was
    // read.
    void retakeIfMoved(bool dragged);

    capture::PickTarget& m_pickTarget;
    QImage m_snapshot;
    // The snapshot and picture of the last discard step, until the next
    // snapshot has been read.
    QImage m_discardedSnapshot;
    QImage m_discardedPicture;
    bool m_paintStepQueued = false;
    bool m_takingSnapshot = false;
    // Where the snapshot was read: the client area in screen pixels.
    QRect m_snapshotRect;
};
