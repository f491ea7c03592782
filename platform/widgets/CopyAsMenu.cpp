/*
 * Builds copy items for colour readouts: each format's text of the colour is shown beside its
 * label, and choosing an item puts that text on the clipboard, after which the caller's copied
 * callback hears the format's name. The readout's context menu is built anew on each request from
 * Qt's standard menu, then the caller's items, the submenu and the two direct items.
 */
#include "CopyAsMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CopyAsMenu)
};

// The first format with that name, or null, in which case its direct item is left out of the menu.
const CopyMenuFormat* formatNamed(const std::vector<CopyMenuFormat>& formats, const QString& name)
{
    for (const CopyMenuFormat& f : formats) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

} // namespace

void copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void addFormatItems(QMenu* menu, colour::ColourRef colour, const std::vector<CopyMenuFormat>& formats,
                    const std::function<void(const QString& name)>& copied)
{
    for (const CopyMenuFormat& format : formats) {
        const QString text = QString::fromStdString(format.print(colour));
        // An "&" would mark the next letter as the item's key.
        QString label = format.label;
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The text after the tab shows in the shortcut column; it is escaped as well, since a
        // colour's text may hold an ampersand.
        QAction* item = menu->addAction(label + QLatin1Char('\t') + QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setToolTip(text);
        QObject::connect(item, &QAction::triggered, menu, [text, name = format.name, copied] {
            copyText(text);
            if (copied)
                copied(name);
        });
    }
}

void addCopyAsItems(QLineEdit* readout, CopyAsItems items)
{
    readout->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(readout, &QWidget::customContextMenuRequested, readout, [readout, items = std::move(items)](const QPoint& at) {
        // The standard menu is the caller's to delete; the unique_ptr deletes it once exec()
        // returns.
        const std::unique_ptr<QMenu> menu(readout->createStandardContextMenu());
        const colour::ColourRef c = items.colour();
        const std::vector<CopyMenuFormat> formats = items.formats();
        menu->addSeparator();
        // The caller's items and every format in a submenu go above the two
        // forms style sheets take most, which stay last: Up from the top of
        // the menu reaches them first, as it always has.
        if (items.addItems)
            items.addItems(menu.get());
        QMenu* all = menu->addMenu(Texts::tr("Copy as"));
        addFormatItems(all, c, formats, items.copied);
        const std::pair<const char*, QString> direct[] = {
            {"hex", Texts::tr("Copy as #RRGGBB")},
            {"rgb", Texts::tr("Copy as rgb(r, g, b)")},
        };
        for (const auto& [name, text] : direct) {
            const CopyMenuFormat* format = formatNamed(formats, QString::fromLatin1(name));
            if (!format)
                continue;
            QAction* item = menu->addAction(text);
            // Unlike the submenu, which copies the text printed when the menu opened, these items
            // print the colour read at the moment one is chosen.
            QObject::connect(item, &QAction::triggered, menu.get(), [items, print = format->print, formatName = format->name] {
                copyText(QString::fromStdString(print(items.colour())));
                if (items.copied)
                    items.copied(formatName);
            });
        }
        menu->exec(readout->mapToGlobal(at));
    });
}

} // namespace platform
