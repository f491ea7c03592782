#include "CopyAsMenu.h"

#include "colour/ColourTexts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <memory>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CopyAsMenu)
};

void copy(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace

void addCopyAsItems(QLineEdit* readout, std::function<colour::ColourRef()> colour)
{
    readout->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(readout, &QWidget::customContextMenuRequested, readout,
                     [readout, colour = std::move(colour)](const QPoint& at) {
        const std::unique_ptr<QMenu> menu(readout->createStandardContextMenu());
        menu->addSeparator();
        QAction* hash = menu->addAction(Texts::tr("Copy as #RRGGBB"));
        QAction* rgb = menu->addAction(Texts::tr("Copy as rgb(r, g, b)"));
        QPointer<QLineEdit> guard(readout);
        QAction* chosen = menu->exec(readout->mapToGlobal(at));
        if (!guard || !chosen)
            return;
        const colour::ColourRef c = colour();
        if (chosen == hash)
            copy(colour::hashHexText(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
        else if (chosen == rgb)
            copy(colour::rgbFunctionText(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
    });
}

} // namespace platform
