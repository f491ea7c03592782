#include "Slider.h"

#include "EdgePainting_p.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace platform {

Slider::Slider(QWidget* parent, int initialPosition, int pageSize)
    : QSlider(Qt::Horizontal, parent)
    , m_value(0, 255, initialPosition)
{
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(pageSize);
    setTickPosition(QSlider::NoTicks);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSlider::setValue(m_value.position());

    m_value.setOnChange([this] { changed(); });
    // actionTriggered comes for every step of the user's move, with the
    // new place already in sliderPosition(), also when the step changed
    // nothing (the left arrow at 0).
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { userNotification(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { userNotification(); });
}

void Slider::setPosition(int value)
{
    m_value.setPosition(value);
}

void Slider::userNotification()
{
    runHandler([this] { m_value.userMoved(sliderPosition()); });
}

void Slider::changed()
{
    if (QSlider::value() != m_value.position())
        QSlider::setValue(m_value.position());
    onChange.runWithin();
}

void Slider::paintEvent(QPaintEvent*)
{
    // A thin sunken groove and a small raised thumb, drawn where the style
    // puts them so that pressing and dragging hit what is drawn.
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QPalette& pal = palette();
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);

    const QRect groove(2, height() / 2 - 2, width() - 4, 4);
    drawEdges(p, groove, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(groove.left() + 1, groove.top() + 1, groove.right() - 1, groove.top() + 1);

    // The thumb is nine pixels long across the track.
    const int thumbWidth = 7;
    const int thumbHeight = std::min(height(), 9);
    const QRect thumb(handle.center().x() - thumbWidth / 2, (height() - thumbHeight) / 2, thumbWidth, thumbHeight);
    p.fillRect(thumb, pal.color(QPalette::Button));
    drawEdges(p, thumb, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(thumb.left() + 1, thumb.bottom() - 1, thumb.right() - 1, thumb.bottom() - 1);
    p.drawLine(thumb.right() - 1, thumb.top() + 1, thumb.right() - 1, thumb.bottom() - 1);
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
} // namespace platform
