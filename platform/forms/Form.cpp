#include "Form.h"

#include "Application.h"
#include "EventHandler.h"
#include "platform/x11/X11.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform {

// The showing in progress while a Form::PlacingTogether lasts.
struct ShowingTogether {
    // The form whose showing it is.
    Form* owner = nullptr;
    // Windows its show handling put up, held until it is mapped itself,
    // each with whether to activate it.
    std::vector<std::pair<QPointer<Form>, bool>> held;
    // Windows put on the screen and still to be awaited, in that order.
    std::vector<QPointer<Form>> shown;
};

namespace {

// How long a move of a shown window may take the window manager.
constexpr int kPlaceTimeoutMs = 250;
// How long the window manager may take to map a window asked onto the
// screen, or to let go of one withdrawn; a busy manager takes a while.
constexpr int kMapTimeoutMs = 2000;

// The showing in progress, if any.
ShowingTogether* g_together = nullptr;

} // namespace

Form::PlacingTogether::PlacingTogether(Form* owner)
{
    if (!g_together) {
        m_together = std::make_unique<ShowingTogether>();
        m_together->owner = owner;
        g_together = m_together.get();
    }
}

Form::PlacingTogether::~PlacingTogether()
{
    if (!m_together)
        return;
    // Held windows are put up even when the owner was not.
    m_together->owner->putUpHeld();
    g_together = nullptr;
    for (const QPointer<Form>& form : m_together->shown) {
        if (form && form->isVisible())
            form->waitUntilPlaced();
    }
}

Form::Form(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::showForm()
{
    // The windows the show handling puts on the screen (the main window
    // docks the capture window) are mapped right after this one, and all
    // are awaited together at the end: the window manager frames this
    // window first instead of after the others, and each window is asked
    // for without waiting on the one before. Raising and activating keep
    // the order in which they were asked for. Nothing runs in between that
    // could take a passing place for the user's doing.
    const PlacingTogether together(this);
    if (!m_formVisible) {
        place();
        m_formVisible = true;
        runHandler([this] { formShow(); });
    }
    showNative();
}

void Form::closeForm()
{
    if (m_modalLoop) {
        setModalResult(mrCancel);
        return;
    }
    if (this == Application::mainForm()) {
        Application::terminate();
        return;
    }
    // A form that something put back on the screen directly still counts as
    // closed; closing takes it off the screen all the same.
    if (!m_formVisible && !isOnScreen())
        return;
    m_formVisible = false;
    hideNative();
}

int Form::showModal()
{
    m_modalResult = mrNone;
    place();
    m_formVisible = true;
    runHandler([this] { formShow(); });
    if (Form* owner = Application::mainForm(); owner && owner != this) {
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    setWindowModality(Qt::ApplicationModal);
    showNative();

    QEventLoop loop;
    m_modalLoop = &loop;
    if (m_modalResult == mrNone)
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;

    hide();
    m_formVisible = false;
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->quit();
}

void Form::showNative(bool activating)
{
    const bool wasHidden = !isVisible();
    if (wasHidden && x11::available()) {
        // A window hidden a moment ago may still be held by the window
        // manager; it gets to let go first.
        x11::sync();
        QDeadlineTimer deadline(kMapTimeoutMs);
        while (!x11::withdrawalSettled(this) && !deadline.hasExpired())
            QThread::usleep(500);
    }
    if (wasHidden) {
        // Qt would map the window where it last saw it, read in a way that
        // depends on how the window was first placed; give it the client
        // area's place outright, which the window manager takes as it is.
        placeClientArea(clientRectFor(m_framePlace));
        keepEmptyCaption();
        if (g_together && g_together->owner != this) {
            g_together->held.emplace_back(this, activating);
            return;
        }
    }
    putUp(activating, wasHidden);
}

void Form::putUp(bool activating, bool awaiting)
{
    show();
    // Every place the window manager gives the window from now on is
    // looked at, whether Qt sends a move event for it or not.
    if (const WId id = winId(); id != m_watchedWindow) {
        m_watchedWindow = id;
        x11::watchGeometry(this, [this] { windowManagerChangedGeometry(); });
    }
    putUpHeld();
    raise();
    if (activating)
        activate();
    if (awaiting)
        placed();
}

void Form::putUpHeld()
{
    if (!g_together || g_together->owner != this)
        return;
    for (const auto& [form, activating] : std::exchange(g_together->held, {})) {
        if (form)
            form->putUp(activating, true);
    }
}

void Form::placed()
{
    if (g_together)
        g_together->shown.emplace_back(this);
    else
        waitUntilPlaced();
}

void Form::activate()
{
    // Qt defers an activation until the window is mapped, which can be
    // after a later activation of another window; asking the manager
    // directly keeps the order in which the program asked.
    if (x11::available())
        x11::activate(this);
    else
        activateWindow();
}

void Form::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    keepEmptyCaption();
}

void Form::setBackgroundPicture(const QImage& picture)
{
    if (x11::available())
        x11::setBackgroundPicture(this, picture);
}

void Form::keepEmptyCaption()
{
    // Qt shows the application's name in place of an empty title.
    if (windowTitle().isEmpty() && testAttribute(Qt::WA_WState_Created))
        x11::setWindowName(this, QByteArray());
}

void Form::hideNative()
{
    // A window shown a moment ago may still wait for the window manager to
    // map it. Withdrawn before the manager gets to it, it can be mapped all
    // the same (wlroots does so), and stays on the screen while the program
    // takes it for hidden: a snapshot taken next reads the window itself,
    // and its moves go unnoticed. So the manager finishes showing it first.
    if (isVisible() && !(windowState() & Qt::WindowMinimized) && x11::available()) {
        x11::sync();
        QDeadlineTimer deadline(kMapTimeoutMs);
        while (!x11::mapSettled(this) && !deadline.hasExpired())
            QThread::usleep(500);
    }
    hide();
}

bool Form::isOnScreen() const
{
    return isVisible();
}

QMargins Form::frameExtents() const
{
    // The manager keeps the property up to date while the window is on the
    // screen, and may clear it when the window leaves; a hidden window
    // keeps the frame it had, or asks the manager for an estimate.
    auto* self = const_cast<Form*>(this);
    std::optional<QMargins> device;
    if (isVisible())
        device = x11::readFrameExtents(self);
    else if (!m_frameExtentsKnown)
        self->requestFrameExtents();
    if (device) {
        m_frameExtents = x11::toLogicalPixels(*device, this);
        m_frameExtentsKnown = true;
    }
    return m_frameExtents;
}

void Form::requestFrameExtents()
{
    // Placing one window usually needs the frame of the next one shown
    // soon after (the windows dock to each other); the manager answers
    // them all in the time it takes to answer one.
    std::vector<Form*> forms{this};
    for (Form* other : Application::forms()) {
        if (other != this && !other->m_frameExtentsKnown && !other->isVisible())
            forms.push_back(other);
    }
    const std::vector<std::optional<QMargins>> answers =
        x11::requestFrameExtents(std::vector<QWidget*>(forms.begin(), forms.end()));
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (answers[i])
            forms[i]->m_frameExtents = x11::toLogicalPixels(*answers[i], forms[i]);
        // A manager that leaves the request unanswered (sway draws no frame
        // around X11 windows and never answers) would be waited for just as
        // long on every showing; the frame stays as it is until the window
        // is on the screen, where the property is read afresh.
        forms[i]->m_frameExtentsKnown = true;
    }
}

QRect Form::clientRectFor(QPoint framePlace) const
{
    const QMargins m = frameExtents();
    return QRect(framePlace + QPoint(m.left(), m.top()), size());
}

QRect Form::clientRectInScreenPixels() const
{
    if (isVisible()) {
        const QRect onRoot = x11::clientRectOnRoot(const_cast<Form*>(this));
        if (onRoot.isValid())
            return onRoot;
    }
    const qreal ratio = devicePixelRatioF();
    const QRect client = clientRectFor(m_framePlace);
    return QRect(qRound(client.x() * ratio), qRound(client.y() * ratio), qRound(client.width() * ratio),
                 qRound(client.height() * ratio));
}

QPoint Form::framePlace() const
{
    // Qt's own idea of a shown window's place can lag behind, and briefly
    // reads the place inside the frame right after the window manager
    // framed it; the X server knows where the window is.
    if (isVisible()) {
        const QRect onRoot = x11::clientRectOnRoot(const_cast<Form*>(this));
        if (onRoot.isValid()) {
            const qreal ratio = devicePixelRatioF();
            const QMargins m = frameExtents();
            return QPoint(qRound(onRoot.x() / ratio) - m.left(), qRound(onRoot.y() / ratio) - m.top());
        }
    }
    return m_framePlace;
}

int Form::outerLeft() const
{
    return framePlace().x();
}

int Form::outerTop() const
{
    return framePlace().y();
}

int Form::outerWidth() const
{
    const QMargins m = frameExtents();
    return width() + m.left() + m.right();
}

int Form::outerHeight() const
{
    const QMargins m = frameExtents();
    return height() + m.top() + m.bottom();
}

void Form::setOuterLeft(int left)
{
    moveFrame(QPoint(left, outerTop()));
}

void Form::setOuterTop(int top)
{
    moveFrame(QPoint(outerLeft(), top));
}

void Form::moveFrame(QPoint place)
{
    m_framePlace = place;
    if (!testAttribute(Qt::WA_WState_Created)) {
        move(place);
        return;
    }
    placeClientArea(clientRectFor(place));
    if (!isVisible())
        return;
    waitUntilPlaced();
}

void Form::waitUntilPlaced()
{
    // Showing or moving a window is done when it returns: the window
    // manager, a process of its own, is given the time to carry it out, so
    // that whatever comes next finds the window in its place, and its
    // reports of passing places are not taken for the user's moves.
    // The manager usually takes a few milliseconds; ask often, so as not
    // to sleep much past the moment it is done.
    x11::sync();
    QDeadlineTimer deadline(kPlaceTimeoutMs);
    while (framePlace() != m_framePlace && !deadline.hasExpired())
        QThread::usleep(200);
}

void Form::placeClientArea(const QRect& client)
{
    // Both the widget and its native window take the place: Qt maps a
    // hidden window from the widget's geometry, and moves a shown one
    // through the native window.
    winId();
    setGeometry(client);
    windowHandle()->setGeometry(client);
}

void Form::place()
{
    if (m_placed)
        return;
    m_placed = true;
    Form* owner = Application::mainForm();
    if (m_placement != Placement::MainFormCenter || !owner || owner == this)
        return;
    // Integer division truncates toward zero; a window larger than the main
    // window is kept off the screen's left and top edges.
    const int left = owner->outerLeft() + (owner->outerWidth() - outerWidth()) / 2;
    const int top = owner->outerTop() + (owner->outerHeight() - outerHeight()) / 2;
    moveFrame(QPoint(std::max(left, 0), std::max(top, 0)));
}

void Form::closeRequested()
{
    closeForm();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing is the form's decision, never Qt's: a form that closes hides
    // through closeForm(), and the main form ends the program there.
    event->ignore();
    if (event->spontaneous())
        runHandler([this] { closeRequested(); });
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && this == Application::mainForm())
        Application::mainFormStateChanged(windowState());
    QWidget::changeEvent(event);
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (event->spontaneous())
        windowManagerChangedGeometry();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!event->spontaneous())
        m_ownSize = event->size();
    else
        windowManagerChangedGeometry();
}

void Form::windowManagerChangedGeometry()
{
    // The manager reports our own moves and showings too; only a place or
    // size the program did not ask for is the user's doing.
    if (!isVisible())
        return;
    const QPoint place = framePlace();
    if (place == m_framePlace && size() == m_ownSize)
        return;
    m_framePlace = place;
    m_ownSize = size();
    if (!m_sizeMoveEnd) {
        m_sizeMoveEnd = new QTimer(this);
        m_sizeMoveEnd->setInterval(15);
        connect(m_sizeMoveEnd, &QTimer::timeout, this, &Form::pollSizeMoveEnd);
    }
    m_sizeMoveEnd->start();
}

void Form::pollSizeMoveEnd()
{
    // A move or resize lasts while the user holds a mouse button; the
    // manager keeps the button events to itself, so ask the X server.
    if (x11::anyMouseButtonDown()) {
        m_sizeMoveDragged = true;
        return;
    }
    m_sizeMoveEnd->stop();
    const bool dragged = std::exchange(m_sizeMoveDragged, false);
    runHandler([this, dragged] { exitSizeMove(dragged); });
}

void dock(Form& window, const Form& anchor)
{
    window.setOuterTop(anchor.outerTop());
    window.setOuterLeft(anchor.outerLeft() + anchor.outerWidth());
}

} // namespace platform
