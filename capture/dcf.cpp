#include "dcf.h"

#include "capture/PickTarget.h"
#include "platform/forms/EventHandler.h"
#include "platform/input/Keys.h"
#include "platform/input/PointerKeys.h"
#include "platform/screen/ScreenCapture.h"
#include "platform/screen/ScreenReader.h"
#include "platform/system/Sound.h"
#include "platform/widgets/ImageView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <cstring>
#include <utility>

using namespace platform;

Tdcform* dcform = nullptr;
std::uint8_t PickedR = 0;
std::uint8_t PickedG = 0;
std::uint8_t PickedB = 0;

namespace {
constexpr QSize kOuterSize(287, 262);
} // namespace

Tdcform::Tdcform(capture::PickTarget& pickTarget)
    : Form(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint)
    , m_pickTarget(pickTarget)
{
    setObjectName(QStringLiteral("dcform"));
    setWindowRole(QStringLiteral("capture"));
    setCaption(QString());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(kOuterSize);

    img1 = new ImageView(this);
    img1->setGeometry(rect());
    // The wheel magnifies the picture around the pointer; every new
    // snapshot shows 1:1, and the snapshot itself stays 1:1 whatever the
    // view shows.
    img1->setZoomable(true);
    // The title is the window's name for assistive tools once it reads a
    // pixel; before the first hover it has none, and this name stands in.
    setAccessibleName(tr("Screen capture"));
    img1->setAccessibleName(tr("Screen picture"));
    img1->setAccessibleDescription(
        tr("The screen beneath this window. The arrow keys move the pointer over it one pixel, "
           "ten with Shift; Space or Enter picks the pixel under the pointer into the colour being edited."));
    img1->onMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) { img1MouseMove(img1, shift, x, y); };
    img1->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        img1MouseDown(img1, button, shift, x, y);
    };
    img1->onClick = [this] { img1Click(img1); };
}

Tdcform::~Tdcform() = default;

void Tdcform::formCreate()
{
    // No system menu and so no close button: the window can be moved and
    // sized but not closed from its frame.
    setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    // The outer size includes the frame, which only the window manager
    // knows; ask it before the window is first shown.
    const QMargins frame = frameExtents();

    resize(kOuterSize.width() - frame.left() - frame.right(), kOuterSize.height() - frame.top() - frame.bottom());
}

void Tdcform::formDestroy()
{
    discardSnapshot();
}

void Tdcform::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    img1->setGeometry(rect());
}

void Tdcform::passToPicture(QMouseEvent* event)
{
    // The picture fills the client area, but at a scale other than 1 Qt
    // rounds the pointer to whole logical pixels and hands the last screen
    // row and column to the window itself. They are the picture's.
    QMouseEvent forwarded(event->type(), img1->mapFrom(this, event->position()), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(img1, &forwarded);
}

void Tdcform::mousePressEvent(QMouseEvent* event)
{
    passToPicture(event);
}

void Tdcform::mouseDoubleClickEvent(QMouseEvent* event)
{
    passToPicture(event);
}

void Tdcform::mouseMoveEvent(QMouseEvent* event)
{
    passToPicture(event);
}

void Tdcform::mouseReleaseEvent(QMouseEvent* event)
{
    passToPicture(event);
}

void Tdcform::discardSnapshot()
{
    if (m_snapshot.isNull())
        return;
    // Kept aside, not yet released: a snapshot that cannot be taken puts
    // the old one back rather than leave the window without its picture.
    m_discardedSnapshot = std::exchange(m_snapshot, QImage());
    m_discardedPicture = img1->picture();
    img1->clearPicture();
}

void Tdcform::restoreDiscarded()
{
    if (!m_discardedSnapshot.isNull()) {
        m_snapshot = std::exchange(m_discardedSnapshot, QImage());
        img1->setPicture(std::exchange(m_discardedPicture, QImage()));
    } else if (!img1->hasPicture()) {
        // Nothing to go back to: a white picture, as a new one would be, so
        // that the paint step does not try again at once.
        img1->canvas(screenCapture().pictureFormat());
        img1->update();
    }
}

void Tdcform::TakeSnapshot()
{
    // The wait for the screen lets other events through; none of them may
    // start a second snapshot inside this one.
    if (m_takingSnapshot)
        return;
    const QScopedValueRollback taking(m_takingSnapshot, true);

    const QRect client = clientRectInScreenPixels();
    try {
        // The window comes back showing the new picture as its background,
        // before it has repainted.
        showSnapshot(screenCapture().capture({this}, client,
                                             [this](const QImage& read) {
                                                 if (read.size() == img1->pixelSize())
                                                     setBackgroundPicture(read);
                                             }),
                     client.size());
    } catch (...) {
        restoreDiscarded();
        throw;
    }
    m_discardedSnapshot = QImage();
    m_discardedPicture = QImage();
    m_snapshotRect = client;
}

void Tdcform::retakeIfMoved(bool dragged)
{
    // Before the first picture, the paint step takes it (and gives the
    // keyboard back to the main window); a report as the windows first
    // come up is no reason to take it here.
    if (!isOnScreen() || !img1->isOpaque())
        return;
    // The window manager reports places of its own: the window it shows
    // again after a snapshot or a full-screen capture may pass through
    // others, or come back only later. Without the user's hand on the
    // frame, a window that ends up where its picture was read has not
    // moved.
    if (!dragged && !m_snapshot.isNull() && clientRectInScreenPixels() == m_snapshotRect)
        return;
    WMExitSizeMove();
}

void Tdcform::showSnapshot(QImage read, const QSize& size)
{
    // Every picture is made before anything is replaced, so that one that
    // memory cannot hold leaves the old snapshot to be put back whole.
    // The reader gives exactly the client area; where it can give nothing
    // the snapshot is white, as a new bitmap would be.
    QImage snapshot;
    if (read.isNull()) {
        snapshot = checkedPicture(QImage(size, QImage::Format_RGB888), size);
        snapshot.fill(Qt::white);
    } else {
        snapshot = checkedPicture(read.convertToFormat(QImage::Format_RGB888), size);
    }

    // The picture is the view's own, in the screen's format and of the
    // view's size; the snapshot covers it pixel for pixel from the corner.
    // A read of just that size and format is that picture already, and
    // becomes it as it is, without a white picture to copy into and a
    // conversion back from the snapshot's format. (Palette displays take
    // the long way: the view's picture carries no colour table.)
    if (!read.isNull() && read.format() == screenCapture().pictureFormat()
        && read.format() != QImage::Format_Indexed8 && read.size() == img1->pixelSize()) {
        read.setDevicePixelRatio(img1->devicePixelRatioF());
        m_snapshot = std::move(snapshot);
        img1->setPicture(read);
        return;
    }
    QImage& picture = img1->canvas(screenCapture().pictureFormat());
    if (picture.isNull())
        throw notEnoughMemory(img1->pixelSize());
    const QImage converted = checkedPicture(snapshot.convertToFormat(picture.format(), picture.colorTable()), size);
    const int rows = std::min(converted.height(), picture.height());
    const qsizetype bytes = std::min(converted.bytesPerLine(), picture.bytesPerLine());
    for (int y = 0; y < rows; ++y)
        std::memcpy(picture.scanLine(y), converted.constScanLine(y), std::size_t(bytes));
    m_snapshot = std::move(snapshot);
    img1->update();
}

void Tdcform::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    // The paint step runs only while the view has no picture, which is the
    // first paint. It hides and shows the window, which Qt cannot do from
    // inside a paint, so it runs right after this paint returns.
    if (img1->isOpaque() || m_paintStepQueued)
        return;
    m_paintStepQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_paintStepQueued = false;
        if (!img1->isOpaque() && !m_takingSnapshot)
            runHandler([this] { FormPaint(this); });
    }, Qt::QueuedConnection);
}

void Tdcform::FormPaint(QObject*)
{
    discardSnapshot();
    dock(*this, m_pickTarget.form());
    TakeSnapshot();
    // The first snapshot is taken as the program starts; the keyboard
    // belongs to the main window then, not to the window that took it.
    m_pickTarget.form().activate();
}

void Tdcform::exitSizeMove(bool dragged)
{
    // A window manager may report the place of a window being shown again
    // by the snapshot itself; that is no move of the user's. Where the
    // window ends up is reported once the snapshot is done.
    if (!m_takingSnapshot)
        retakeIfMoved(dragged);
}

void Tdcform::WMExitSizeMove()
{
    discardSnapshot();
    TakeSnapshot();
}

void Tdcform::keyPressEvent(QKeyEvent* event)
{
    int key = virtualKeyOf(*event);
    runHandler([&] { FormKeyDown(this, key, event->modifiers()); });
    // A person without a mouse picks with the keyboard: the keys move the
    // real pointer, so the readout and the pick run as they do for a hand
    // on the mouse. They do nothing else in this window.
    if (key != 0) {
        const std::optional<PointerSpace> space = img1->pointerSpace();
        pointerKey(img1, *event, img1->zoomedView().zoom, space ? &*space : nullptr);
    }
}

void Tdcform::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == vk::F4 && (Shift & Qt::AltModifier)) {
        beep();
        Key = 0;
    }
    if (Key == vk::U && (Shift & Qt::AltModifier)) {
        discardSnapshot();
        TakeSnapshot();
    }
}

void Tdcform::closeRequested()
{
    // The window has no close button and stays open; a manager that shows
    // one anyway, or closes on Alt+F4 itself, gets a beep.
    beep();
}

void Tdcform::img1MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y)
{
    const std::uint32_t c = img1->pixel(X, Y);
    PickedR = std::uint8_t(c & 0xFF);
    PickedG = std::uint8_t((c >> 8) & 0xFF);
    PickedB = std::uint8_t((c >> 16) & 0xFF);
    setCaption(tr("R: %1 G: %2 B: %3", "the red, green and blue channels of the pixel under the pointer")
                   .arg(PickedR)
                   .arg(PickedG)
                   .arg(PickedB));
}

void Tdcform::img1MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    m_pickTarget.pickColour(PickedR, PickedG, PickedB);
}

void Tdcform::img1Click(QObject*)
{
    Form& main = m_pickTarget.form();
    if (!main.isOnScreen())
        main.showNative();
}

