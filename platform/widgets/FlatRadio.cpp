#include "FlatRadio.h"

#include "FittedText.h"

#include "platform/forms/EventHandler.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

FlatRadio::FlatRadio(QWidget* parent, const QString& caption, bool checked, int group)
    : QWidget(parent), m_caption(caption), m_checked(false), m_group(group)
{
    setCheckedState(checked);
}

void FlatRadio::setCheckedState(bool checked)
{
    m_checked = checked;
    // Only the checked button is a tab stop; the other still takes the
    // focus when pressed, which it asks for itself.
    setFocusPolicy(checked ? Qt::TabFocus : Qt::NoFocus);
    update();
    // Assistive tools hear of the change as they would from any radio
    // button.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QSize FlatRadio::sizeHint() const
{
    return {89, 20};
}

void FlatRadio::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_pressed = true;
    setFocus(Qt::MouseFocusReason);
    update();
}

void FlatRadio::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    const QPoint at = event->position().toPoint();
    const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height();
    if (!inside || m_checked)
        return;
    if (parentWidget()) {
        for (auto* sibling : parentWidget()->findChildren<FlatRadio*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != this && sibling->m_group == m_group)
                sibling->setCheckedState(false);
        }
    }
    setCheckedState(true);
    onClick();
}

void FlatRadio::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void FlatRadio::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}

namespace {

// The mark's size; the caption starts this far and 8 pixels more from the
// left edge.
constexpr int kMark = 11;

// Where a caption starts: a little after the mark. A caption a little too
// long for its button first takes up to two pixels of that gap, and only
// then is shortened.
int captionStart(const FlatRadio* radio)
{
    const int gapStart = kMark + 8;
    // The caption's exact width, as shortening measures it.
    const int captionWidth = int(std::ceil(QFontMetricsF(radio->font()).horizontalAdvance(radio->caption())));
    return std::clamp(radio->width() - captionWidth, gapStart - 2, gapStart);
}

} // namespace

QRect FlatRadio::captionRect() const
{
    // The captions of a group stay aligned with each other.
    int left = captionStart(this);
    if (parentWidget()) {
        for (const auto* sibling : parentWidget()->findChildren<FlatRadio*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->m_group == m_group)
                left = std::min(left, captionStart(sibling));
        }
    }
    return QRect(left, 0, width() - left, height());
}

QString FlatRadio::shownCaption() const
{
    // Assistive tools have the caption whole.
    return fittedText(fontMetrics(), m_caption, captionRect().width());
}

void FlatRadio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& pal = palette();
    const int d = kMark;
    const QRectF mark(2.5, (height() - d) / 2 + 0.5, d, d);
    // Flat look: a thin ring that darkens under the pointer, a filled dot
    // when checked.
    p.setPen(QPen(m_hover || hasFocus() ? pal.color(QPalette::Shadow) : pal.color(QPalette::Dark), 1));
    p.setBrush(m_pressed ? pal.color(QPalette::Button) : pal.color(QPalette::Base));
    p.drawEllipse(mark);
    if (m_checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::WindowText));
        p.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pal.color(QPalette::WindowText));
    const QRect textRect = captionRect();
    const QString shown = shownCaption();
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (hasFocus()) {
        const QRect bounds = p.fontMetrics().boundingRect(textRect, Qt::AlignVCenter | Qt::AlignLeft, shown);
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bounds.adjusted(-2, 0, 1, 0).intersected(rect()));
    }
}

} // namespace platform
