/*
 * Turns errors into reports. reportException rethrows a captured exception to choose its message.
 * reportError then appends a full stop through reportText, takes the application title as caption,
 * and hands both to the installed hook or, when none is set, shows a modal error box owned by
 * messageBoxOwner(). The hook is a function-local static, so one setErrorReportHook call governs
 * every later report.
 */
#include "ErrorReport.h"

#include "ApplicationTitle.h"
#include "MessageBoxOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>

#include <stdexcept>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

ErrorReportHook& hook()
{
    static ErrorReportHook instance;
    return instance;
}

// A message box whose text Ctrl+C copies, as people expect of an error box
// they want to quote.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& caption, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent)
    {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

} // namespace

QString reportText(const QString& message)
{
    // Compares by code unit: "Disk full" ends in 'l', which sorts after '.', and becomes "Disk
    // full."; "Done." and "Saved!" end at or before '.', so they stay as they are; an empty
    // message stays empty.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void setErrorReportHook(ErrorReportHook newHook)
{
    hook() = std::move(newHook);
}

void reportError(const QString& message)
{
    const QString text = reportText(message);
    const QString caption = applicationTitle();
    if (hook()) {
        hook()(text, caption);
        return;
    }
    ErrorBox box(caption, text, messageBoxOwner());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void reportException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const MessageError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(Texts::tr("Unknown error"));
    }
}

} // namespace platform
