#pragma once

#include "colour/ColourRef.h"

#include <QEventLoop>
#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace platform {
struct DesktopPicture;
struct MonitorPicture;
class FrozenScreenView;
} // namespace platform

namespace pick {

class Lens;

// One pick from the screen, from the frozen desktop covering every monitor
// until the user picks or cancels. The pixel being picked is one of a
// monitor's own pixels, as the read gave them: the screen's device pixels.
// The keys move it one of those at a time at any scale, and where a
// compositor's output has more pixels than the X screen has for it, the
// keys reach every one of them.
class PickSession : public QObject {
    Q_OBJECT

public:
    // The averaging squares a pick cycles through, by their side.
    static constexpr int kSquares[] = {1, 3, 5, 9};
    static constexpr int kFirstZoom = 8;

    // The pixel being picked: a monitor (an index into the desktop's) and
    // one of its picture's pixels.
    struct Spot {
        int monitor = 0;
        QPoint pixel;
        bool operator==(const Spot&) const = default;
    };

    // `desktop` must outlive the session.
    explicit PickSession(const platform::DesktopPicture& desktop);
    ~PickSession() override;

    // Puts the frozen desktop and the magnifier on the screen, and runs
    // until the user picks (the colour picked) or cancels (nothing). A
    // monitor added, removed or changed meanwhile cancels.
    std::optional<colour::ColourRef> run();

    // The two halves of run() around its event loop, for benchmarks: the
    // frozen desktop and the magnifier put on the screen with the keyboard
    // and the pointer taken, and all of it taken away again.
    void show();
    void hide();

    // The session running now, if any.
    static PickSession* current();

    // The pixel being picked; nothing while the pointer is between
    // monitors.
    const std::optional<Spot>& spot() const { return m_spot; }
    // Puts the pick on the root pixel `root`, as a pointer move there does,
    // and shows it.
    void pointAt(QPoint root);
    int zoom() const { return m_zoom; }
    int square() const { return m_square; }
    // What a pick gives now: the mean of the square around the pixel being
    // picked, of the pixels of its monitor; nothing between monitors.
    std::optional<colour::ColourRef> colourAt() const;

    // The text the pick surface gives assistive tools as its name.
    QString spokenText() const;

    Lens* lens() const { return m_lens.get(); }
    const std::vector<std::unique_ptr<platform::FrozenScreenView>>& views() const { return m_views; }

private:
    const platform::MonitorPicture& monitorOf(const Spot& spot) const;
    // The monitor showing the root pixel `root`, or -1 between monitors.
    int monitorAt(QPoint root) const;
    QPoint rootOf(const Spot& spot) const;

    void mouse(QMouseEvent* event);
    void wheel(QWheelEvent* event);
    void key(QKeyEvent* event);
    void pointerMoved();
    void step(QPoint by);
    void zoomBy(int direction);
    void finish(std::optional<colour::ColourRef> picked);
    void pickHere();
    void grabInput();
    void showState();

    const platform::DesktopPicture& m_desktop;
    std::vector<std::unique_ptr<platform::FrozenScreenView>> m_views;
    std::unique_ptr<Lens> m_lens;
    QEventLoop m_loop;
    std::optional<colour::ColourRef> m_picked;
    bool m_finished = false;
    // Where the pointer is, in root pixels, and the pixel being picked.
    QPoint m_root;
    std::optional<Spot> m_spot;
    int m_zoom = kFirstZoom;
    int m_square = 1;
    Qt::MouseButton m_pressed = Qt::NoButton;
    int m_grabTries = 0;
};

} // namespace pick
