#include "InformationBox.h"

#include "platform/x11/X11.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InformationBox)
};

// The platform's message boxes come up in the middle of the screen, not
// over the window that asked for them; the window stays their owner, so
// they stay above it.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        // The box is not framed yet; the manager says how wide its frame
        // will be, and the client area goes where the centred frame leaves
        // it.
        const QMargins frame = x11::toLogicalPixels(x11::requestFrameExtents(this).value_or(QMargins()), this);
        QRect outer = geometry().marginsAdded(frame);
        outer.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        move(outer.topLeft() + QPoint(frame.left(), frame.top()));
    }
};
} // namespace

void showInformation(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Information, Texts::tr("Information"), text, QMessageBox::Ok,
                         QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace platform
