#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;
class QTimer;

namespace platform {

class Application;
struct ShowingTogether;

// A top-level window with two notions of being shown, kept apart on
// purpose:
//  - the form's own visible state, changed only by showForm(), closeForm()
//    and showModal(), which also run the form's show handling;
//  - being on the screen, changed also by showNative() and hideNative(),
//    which leave the form's state as it was. isOnScreen() tells which
//    windows are really there, however they got there.
// Geometry is the outer bounds, frame and title bar included, as the window
// manager draws them.
class Form : public QWidget {
    Q_OBJECT

public:
    enum class Placement { Designed, MainFormCenter };
    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

    explicit Form(Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    bool formVisible() const { return m_formVisible; }
    void showForm();
    void closeForm();
    int showModal();
    void setModalResult(int result);
    bool isModal() const { return m_modalLoop != nullptr; }

    // Puts the window on the screen at its place and, unless told not to,
    // makes it the active window.
    void showNative(bool activating = true);
    // Makes this the active window.
    void activate();
    void hideNative();
    bool isOnScreen() const;

    int outerLeft() const;
    int outerTop() const;
    int outerWidth() const;
    int outerHeight() const;
    void setOuterLeft(int left);
    void setOuterTop(int top);
    // Moves the window so that its frame's top-left corner is at `place`.
    void moveFrame(QPoint place);
    // The client area in screen (device) pixels: where the X server has a
    // shown window, and where a hidden one will come back.
    QRect clientRectInScreenPixels() const;
    // The frame the window manager draws around this window, known before
    // the window is first shown.
    QMargins frameExtents() const;

    QString caption() const { return windowTitle(); }
    // The title as the title bar shows it; an empty caption shows empty.
    void setCaption(const QString& caption);

    void setPlacement(Placement placement) { m_placement = placement; }

    // Has the display draw `picture` (screen pixels, from the client area's
    // corner) wherever the window is uncovered, until the window paints
    // itself: a window that comes back onto the screen shows it at once.
    // Nothing changes where the display cannot take the picture as it is.
    void setBackgroundPicture(const QImage& picture);

protected:
    // The form's own events, each run as one handler (see runHandler).
    virtual void formCreate() {}
    virtual void formShow() {}
    virtual void formDestroy() {}
    // The window manager asks the window to close (close box, Alt+F4 bound
    // by the manager). A form closes by default.
    virtual void closeRequested();
    // The window has come to rest at a place or size the program did not
    // give it. Runs once per move or resize, never during one and never
    // for the program's own moves. `dragged`: a mouse button was held
    // during it, as the user holds one to drag or size the frame; without,
    // the manager moved the window by itself (a window it shows again may
    // pass through other places first), at the keyboard or at another
    // program's asking.
    virtual void exitSizeMove(bool /*dragged*/) {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Application;
    // While one lasts, the windows the owner's show handling puts on the
    // screen wait until the owner is mapped, and then go up in the order
    // they were shown, before the owner is raised and activated; every
    // window put up is awaited when the outermost one ends.
    class PlacingTogether {
    public:
        explicit PlacingTogether(Form* owner);
        ~PlacingTogether();
        PlacingTogether(const PlacingTogether&) = delete;
        PlacingTogether& operator=(const PlacingTogether&) = delete;

    private:
        std::unique_ptr<ShowingTogether> m_together;
    };

    void place();
    QPoint framePlace() const;
    QRect clientRectFor(QPoint framePlace) const;
    void placeClientArea(const QRect& client);
    void waitUntilPlaced();
    // Maps the window, then the windows held for it; then raises it,
    // activates it when asked to and awaits its place when asked to.
    void putUp(bool activating, bool awaiting);
    // Puts up the windows held for this one (see PlacingTogether).
    void putUpHeld();
    // Awaits the window manager's placing of a window just put up, now or,
    // while a PlacingTogether lasts, at its end.
    void placed();
    // Asks the window manager for this form's frame, and for that of every
    // other hidden form whose frame is not known yet, at once.
    void requestFrameExtents();
    void keepEmptyCaption();
    void windowManagerChangedGeometry();
    void pollSizeMoveEnd();

    bool m_formVisible = false;
    bool m_placed = false;
    Placement m_placement = Placement::Designed;
    QEventLoop* m_modalLoop = nullptr;
    int m_modalResult = mrNone;
    mutable QMargins m_frameExtents;
    mutable bool m_frameExtentsKnown = false;
    // Where the program last put the window (frame corner) and the size it
    // last gave it; the window manager reporting anything else means the
    // user moved or sized the window.
    QPoint m_framePlace;
    QSize m_ownSize;
    QTimer* m_sizeMoveEnd = nullptr;
    // A mouse button was seen held during the move or resize under way.
    bool m_sizeMoveDragged = false;
    // The native window whose place and size the X server reports to
    // windowManagerChangedGeometry().
    WId m_watchedWindow = 0;
};

// The docking rule: `window`'s top edge level with `anchor`'s, then its
// left edge on `anchor`'s right outer edge. Neither window's size changes.
void dock(Form& window, const Form& anchor);

} // namespace platform
