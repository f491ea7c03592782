#include "PickSession.h"

#include "Lens.h"

#include "colour/ColourAverage.h"
#include "colour/ColourTexts.h"
#include "platform/screen/ScreenPointer.h"
#include "platform/screen/ScreenReader.h"
#include "platform/screen/ScreenReaderFactory.h"
#include "platform/widgets/FrozenScreenView.h"
#include "platform/widgets/ZoomGeometry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <limits>

namespace pick {
namespace {

PickSession* g_current = nullptr;

// How far the magnifier keeps from the pointer, in logical pixels.
constexpr int kLensGap = 24;
// How long the session tries to take the keyboard and the pointer while
// the window manager is still putting its windows up.
constexpr int kGrabTries = 200;
constexpr int kGrabRetryMs = 10;

QScreen* screenFor(const platform::Monitor& monitor)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->name() == monitor.name)
            return screen;
    }
    // Qt names its screens after RandR's monitors, which a compositor may
    // name otherwise than its outputs: the screen at the monitor's corner.
    for (QScreen* screen : screens) {
        if (screen->geometry().topLeft() == monitor.rect.topLeft())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The point of `rect` nearest to `p`.
QPoint nearestIn(const QRect& rect, QPoint p)
{
    return QPoint(std::clamp(p.x(), rect.left(), rect.right()), std::clamp(p.y(), rect.top(), rect.bottom()));
}

long squaredDistance(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return long(d.x()) * d.x() + long(d.y()) * d.y();
}

} // namespace

PickSession::PickSession(const platform::DesktopPicture& desktop)
    : m_desktop(desktop)
{
}

PickSession::~PickSession()
{
    if (g_current == this)
        g_current = nullptr;
}

PickSession* PickSession::current()
{
    return g_current;
}

std::optional<colour::ColourRef> PickSession::run()
{
    show();
    if (!m_finished)
        m_loop.exec();
    hide();
    return m_picked;
}

void PickSession::show()
{
    g_current = this;

    // A Wayland desktop gives the keyboard only to windows it manages; on
    // X11 a window over everything takes it itself, and shows at once, with
    // no window manager in between.
    const bool managed = platform::onWaylandDesktop();
    for (const platform::MonitorPicture& monitor : m_desktop.monitors) {
        auto view = std::make_unique<platform::FrozenScreenView>(monitor.pixels, monitor.pixels.rect(),
                                                                 monitor.monitor.rect, screenFor(monitor.monitor),
                                                                 managed, monitor.onServer.get());
        view->setObjectName(QStringLiteral("pickSurface"));
        view->setWindowRole(QStringLiteral("pick"));
        view->setWindowTitle(tr("Pick a colour"));
        view->setAccessibleDescription(
            tr("Pick a colour from the screen. Arrow keys move one pixel, ten with Shift; plus and minus zoom; "
               "A changes the averaging; Space or Enter picks; Escape cancels."));
        view->onMouse = [this](QMouseEvent* e) { mouse(e); };
        view->onWheel = [this](QWheelEvent* e) { wheel(e); };
        view->onKey = [this](QKeyEvent* e) { key(e); };
        m_views.push_back(std::move(view));
    }

    // The screen the picture was read from must still be the one shown.
    const auto cancel = [this] { finish(std::nullopt); };
    connect(qGuiApp, &QGuiApplication::screenAdded, this, cancel);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, cancel);
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, cancel);

    // The frozen desktop goes up first; the magnifier, which has text to
    // lay out, right after it.
    for (const auto& view : m_views)
        view->show();
    m_lens = std::make_unique<Lens>();
    pointAt(platform::pointerOnScreen());
    m_lens->show();
    grabInput();
}

void PickSession::hide()
{
    for (const auto& view : m_views) {
        view->releaseKeyboard();
        view->releaseMouse();
    }
    m_lens.reset();
    m_views.clear();
    disconnect(qGuiApp, nullptr, this, nullptr);
    for (QScreen* screen : QGuiApplication::screens())
        disconnect(screen, nullptr, this, nullptr);
    g_current = nullptr;
}

void PickSession::grabInput()
{
    if (m_finished || m_views.empty())
        return;
    // The view under the pointer takes the keyboard and the pointer; every
    // pointer event then comes to it, wherever the pointer is.
    platform::FrozenScreenView* taker = m_views.front().get();
    for (const auto& view : m_views) {
        if (view->monitor().contains(m_root))
            taker = view.get();
    }
    taker->activateWindow();
    taker->setFocus();
    taker->grabKeyboard();
    taker->grabMouse();
    // A window not yet on the screen cannot take either; a managed one
    // waits for the window manager.
    QWindow* window = taker->windowHandle();
    const bool taken = window && window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true);
    if (!taken && ++m_grabTries < kGrabTries)
        QTimer::singleShot(kGrabRetryMs, this, [this] { grabInput(); });
}

const platform::MonitorPicture& PickSession::monitorOf(const Spot& spot) const
{
    return m_desktop.monitors[std::size_t(spot.monitor)];
}

int PickSession::monitorAt(QPoint root) const
{
    for (std::size_t i = 0; i < m_desktop.monitors.size(); ++i) {
        if (m_desktop.monitors[i].monitor.rect.contains(root))
            return int(i);
    }
    return -1;
}

QPoint PickSession::rootOf(const Spot& spot) const
{
    return monitorOf(spot).rootOf(spot.pixel);
}

std::optional<colour::ColourRef> PickSession::colourAt() const
{
    if (!m_spot)
        return std::nullopt;
    const QImage& pixels = monitorOf(*m_spot).pixels;
    const QRect square = platform::squareAround(m_spot->pixel, m_square).intersected(pixels.rect());
    colour::ColourAverage average;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QRgb c = pixels.pixel(x, y);
            average.add(colour::packColour(qRed(c), qGreen(c), qBlue(c)));
        }
    }
    if (average.count() == 0)
        return std::nullopt;
    return average.mean();
}

QString PickSession::spokenText() const
{
    const std::optional<colour::ColourRef> c = colourAt();
    if (!c)
        return tr("No screen at %1, %2").arg(m_root.x()).arg(m_root.y());
    return tr("#%1, red %2, green %3, blue %4, at %5, %6 on %7")
        .arg(QString::fromStdString(colour::hexText(colour::redOf(*c), colour::greenOf(*c), colour::blueOf(*c))))
        .arg(colour::redOf(*c))
        .arg(colour::greenOf(*c))
        .arg(colour::blueOf(*c))
        .arg(m_spot->pixel.x())
        .arg(m_spot->pixel.y())
        .arg(monitorOf(*m_spot).monitor.name);
}

void PickSession::showState()
{
    if (!m_lens)
        return;
    Lens::Shown shown;
    shown.zoom = m_zoom;
    shown.square = m_square;
    if (const std::optional<colour::ColourRef> c = colourAt()) {
        const int r = colour::redOf(*c), g = colour::greenOf(*c), b = colour::blueOf(*c);
        shown.picture = &monitorOf(*m_spot).pixels;
        shown.centre = m_spot->pixel;
        shown.colour = qRgb(r, g, b);
        shown.lines[0] = tr("#%1").arg(QString::fromStdString(colour::hexText(r, g, b)));
        shown.lines[1] = tr("R %1  G %2  B %3").arg(r).arg(g).arg(b);
        shown.lines[2] =
            tr("%1, %2 on %3").arg(m_spot->pixel.x()).arg(m_spot->pixel.y()).arg(monitorOf(*m_spot).monitor.name);
    } else {
        shown.lines[0] = tr("No screen here");
        shown.lines[2] = tr("%1, %2").arg(m_root.x()).arg(m_root.y());
    }
    shown.lines[3] = tr("Zoom %1\u00D7, average %2\u00D7%2").arg(m_zoom).arg(m_square);
    m_lens->setShown(shown);

    // The magnifier goes beside the pointer on its monitor, or on the
    // nearest one when the pointer is between monitors.
    std::size_t on = 0;
    if (m_spot) {
        on = std::size_t(m_spot->monitor);
    } else {
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < m_desktop.monitors.size(); ++i) {
            const long distance = squaredDistance(nearestIn(m_desktop.monitors[i].monitor.rect, m_root), m_root);
            if (distance < best) {
                best = distance;
                on = i;
            }
        }
    }
    const QRect monitor = m_desktop.monitors[on].monitor.rect;
    const QScreen* screen = on < m_views.size() ? m_views[on]->screen() : QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect place = platform::lensPlace(m_root, Lens::lensSize() * ratio, monitor, qRound(kLensGap * ratio));
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    m_lens->move(origin + QPoint(qRound((place.x() - origin.x()) / ratio), qRound((place.y() - origin.y()) / ratio)));

    const QString spoken = spokenText();
    for (const auto& view : m_views)
        view->setAccessibleName(spoken);
}

void PickSession::pointAt(QPoint root)
{
    // A pointer on the root pixel the keys left the pick in keeps the
    // pixel the keys chose within it.
    if (!(m_spot && rootOf(*m_spot) == root)) {
        const int monitor = monitorAt(root);
        if (monitor >= 0)
            m_spot = Spot{monitor, m_desktop.monitors[std::size_t(monitor)].pixelAt(root)};
        else
            m_spot.reset();
    }
    m_root = root;
    showState();
}

void PickSession::pointerMoved()
{
    pointAt(platform::pointerOnScreen());
}

void PickSession::step(QPoint by)
{
    if (m_desktop.monitors.empty())
        return;
    if (!m_spot) {
        // Between monitors a key first goes to the nearest monitor.
        int nearest = 0;
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < m_desktop.monitors.size(); ++i) {
            const long distance = squaredDistance(nearestIn(m_desktop.monitors[i].monitor.rect, m_root), m_root);
            if (distance < best) {
                best = distance;
                nearest = int(i);
            }
        }
        const platform::MonitorPicture& monitor = m_desktop.monitors[std::size_t(nearest)];
        m_spot = Spot{nearest, monitor.pixelAt(nearestIn(monitor.monitor.rect, m_root))};
    } else {
        const platform::MonitorPicture& monitor = monitorOf(*m_spot);
        const QPoint pixel = m_spot->pixel + by;
        if (monitor.pixels.rect().contains(pixel)) {
            m_spot->pixel = pixel;
        } else {
            // Off the monitor's edge the key goes on to the monitor there,
            // if there is one; else the pick stays at the edge.
            const QPoint root = monitor.rootOf(pixel);
            const int next = monitorAt(root);
            if (next >= 0 && next != m_spot->monitor)
                m_spot = Spot{next, m_desktop.monitors[std::size_t(next)].pixelAt(root)};
            else
                m_spot->pixel = nearestIn(monitor.pixels.rect(), pixel);
        }
    }
    m_root = rootOf(*m_spot);
    if (platform::pointerOnScreen() != m_root)
        platform::movePointerTo(m_root);
    showState();
}

void PickSession::zoomBy(int direction)
{
    const int zoom = platform::steppedZoom(m_zoom, direction, platform::kLeastLensZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    showState();
}

void PickSession::pickHere()
{
    // Between monitors there is nothing to pick; the pick goes on.
    if (const std::optional<colour::ColourRef> c = colourAt())
        finish(c);
}

void PickSession::finish(std::optional<colour::ColourRef> picked)
{
    if (m_finished)
        return;
    m_finished = true;
    m_picked = picked;
    m_loop.quit();
}

void PickSession::mouse(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pointerMoved();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The press and its release both stay with the pick, so nothing
        // beneath gets half a click when the frozen view goes.
        m_pressed = event->button();
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() != m_pressed)
            break;
        m_pressed = Qt::NoButton;
        pointerMoved();
        if (event->button() == Qt::LeftButton)
            pickHere();
        else if (event->button() == Qt::RightButton)
            finish(std::nullopt);
        break;
    default:
        break;
    }
}

void PickSession::wheel(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        zoomBy(delta > 0 ? 1 : -1);
}

void PickSession::key(QKeyEvent* event)
{
    const int unit = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        step(QPoint(-unit, 0));
        break;
    case Qt::Key_Right:
        step(QPoint(unit, 0));
        break;
    case Qt::Key_Up:
        step(QPoint(0, -unit));
        break;
    case Qt::Key_Down:
        step(QPoint(0, unit));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickHere();
        break;
    case Qt::Key_Escape:
        finish(std::nullopt);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1);
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        zoomBy(-1);
        break;
    case Qt::Key_A: {
        const auto* it = std::find(std::begin(kSquares), std::end(kSquares), m_square);
        m_square = (it == std::end(kSquares) || it + 1 == std::end(kSquares)) ? kSquares[0] : *(it + 1);
        showState();
        break;
    }
    default:
        break;
    }
}

} // namespace pick
