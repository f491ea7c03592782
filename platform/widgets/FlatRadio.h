#pragma once

#include "platform/forms/EventHandler.h"
#include <QWidget>


namespace platform {

// A flat radio button.
//
// A left press moves the keyboard focus to it at once (a control that had
// the focus exits first). Releasing the left button inside its bounds
// (edges included) while it is unchecked checks it: it becomes a tab stop,
// every other radio button of the same parent and group is unchecked and
// stops being one, without running their handlers; then onClick runs.
// Releasing over the checked button does nothing. Other buttons and all
// keys do nothing.
class FlatRadio : public QWidget {
    Q_OBJECT

public:
    FlatRadio(QWidget* parent, const QString& caption, bool checked, int group = 0);

    bool isChecked() const { return m_checked; }
    QString caption() const { return m_caption; }
    // The caption as the button shows it: whole where it fits, shortened
    // where it cannot.
    QString shownCaption() const;

    EventHandler<> onClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setCheckedState(bool checked);
    QRect captionRect() const;

    QString m_caption;
    bool m_checked;
    int m_group;
    bool m_pressed = false;
    bool m_hover = false;
};

} // namespace platform
