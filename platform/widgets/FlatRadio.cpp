#include "FlatRadio.h"

#include "platform/forms/EventHandler.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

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

void FlatRadio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& pal = palette();
    const int d = 11;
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
    const QRect textRect(d + 8, 0, width() - d - 8, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_caption);
    if (hasFocus()) {
        const QRect bounds = p.fontMetrics().boundingRect(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_caption);
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bounds.adjusted(-2, 0, 1, 0));
    }
}

} // namespace platform
