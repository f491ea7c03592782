/*
 * Shows the colour history held by a state::HistoryStore as a wrapping grid of swatches, in the
 * store's order, and acts on it. Every change goes through the store, and the store's onChanged
 * callback rebuilds the list in refresh, which carries the selection and current item across by
 * entry id. The Hooks given by the owner do what the window cannot: use a colour, list copy
 * formats, remember the chosen one and show settings. While the window is shown it watches the
 * history file's folder and reloads the store when the file's time or size changes. Export writes
 * one of four palette formats, and import reads a file through colour::readPalette and adds all
 * its colours at once.
 */
#include "HistoryWindow.h"

#include "colour/ColourTexts.h"
#include "colour/NamedColours.h"
#include "colour/Palettes.h"
#include "platform/forms/ErrorReport.h"
#include "platform/forms/EventHandler.h"
#include "platform/forms/InformationBox.h"
#include "platform/forms/NameOnlyIcons.h"
#include "saving/WholeFileWriter.h"
#include "state/HistoryStore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>

namespace history {
namespace {

// Both the icon size and the base of each grid cell's size.
constexpr QSize kSwatch(44, 26);
// Each item carries its entry's id, to find it again after a rebuild and to remove it, and its
// colour, read back by use, copy and export.
constexpr int kIdRole = Qt::UserRole;
constexpr int kColourRole = Qt::UserRole + 1;

QString hashHex(colour::ColourRef c)
{
    return QString::fromStdString(colour::hashHexText(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
}

QIcon swatch(colour::ColourRef c)
{
    QPixmap pixmap(kSwatch);
    pixmap.fill(QColor(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
    // A thin frame keeps a swatch of the window's own colour visible.
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    // A 1-pixel pen draws one pixel to the right of and below the rectangle, so the rectangle is
    // shrunk by one: 0 to 43 by 0 to 25 fits the 44 by 26 pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    // The same picture when selected: a swatch tinted with the selection's
    // colour would show another colour than its own.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

// The palette format each file dialog filter stands for, in the filters'
// order.
struct PaletteChoice {
    colour::PaletteFormat format;
    const char* filter;
    const char* suffix;
};

// The dialog's filters are built in this order, and a filter's index is used as an index into this
// array; the first entry also sets the starting suffix.
const PaletteChoice kPaletteChoices[] = {
    {colour::PaletteFormat::Gimp, QT_TRANSLATE_NOOP("history::HistoryWindow", "GIMP palette (*.gpl)"), "gpl"},
    {colour::PaletteFormat::Css, QT_TRANSLATE_NOOP("history::HistoryWindow", "CSS custom properties (*.css)"), "css"},
    {colour::PaletteFormat::Json, QT_TRANSLATE_NOOP("history::HistoryWindow", "JSON (*.json)"), "json"},
    {colour::PaletteFormat::HexList, QT_TRANSLATE_NOOP("history::HistoryWindow", "Hex codes, one a line (*.txt)"), "txt"},
};

} // namespace

HistoryWindow::HistoryWindow(QWidget* owner, state::HistoryStore& store, Hooks hooks)
    : QWidget(owner, Qt::Window), m_store(store), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowRole(QStringLiteral("history"));
    setWindowTitle(tr("Color history"));
    createControls();
    resize(380, 320);
    // The window takes over the store's one onChanged slot and fills the list once at once; the
    // destructor empties the slot so the store never calls into a destroyed window.
    m_store.onChanged = [this] { refresh(); };
    refresh();
}

HistoryWindow::~HistoryWindow()
{
    m_store.onChanged = nullptr;
}

void HistoryWindow::createControls()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("history_list"));
    m_list->setAccessibleName(tr("Colors"));
    m_list->setAccessibleDescription(
        tr("Newest first. Enter makes a color the one being edited, Delete removes it, Ctrl+C copies it."));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setIconSize(kSwatch);
    // Room for the widest hex a swatch can have under it.
    int digit = 0;
    for (QChar c : QStringLiteral("0123456789ABCDEF"))
        digit = std::max(digit, m_list->fontMetrics().horizontalAdvance(c));
    const int textWidth = m_list->fontMetrics().horizontalAdvance(QLatin1Char('#')) + 6 * digit;
    m_list->setGridSize(QSize(std::max(kSwatch.width(), textWidth) + 20, kSwatch.height() + m_list->fontMetrics().height() + 10));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("history_format"));
    m_format->setAccessibleName(tr("Copy format"));
    m_format->view()->setAccessibleName(tr("Copy formats"));
    auto* formatLabel = new QLabel(tr("F&ormat:"), this);
    formatLabel->setBuddy(m_format);

    // Builds a button with a name and mnemonic, and runs its handler through platform::runHandler
    // on each click.
    auto button = [this](const QString& text, const char* name, void (HistoryWindow::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { platform::runHandler([this, handler] { (this->*handler)(); }); });
        return b;
    };
    m_use = button(tr("Us&e"), "history_use", &HistoryWindow::useCurrent);
    m_copy = button(tr("Cop&y"), "history_copy", &HistoryWindow::copySelected);
    m_remove = button(tr("&Remove"), "history_remove", &HistoryWindow::removeSelected);
    m_clear = button(tr("C&lear..."), "history_clear", &HistoryWindow::clearAll);
    m_import = button(tr("&Import..."), "history_import", &HistoryWindow::importPalette);
    m_export = button(tr("E&xport..."), "history_export", &HistoryWindow::exportPalette);
    m_settings = new QPushButton(tr("Se&ttings..."), this);
    m_settings->setObjectName(QStringLiteral("history_settings"));
    m_settings->setAutoDefault(false);
    connect(m_settings, &QPushButton::clicked, this, [this] {
        platform::runHandler([this] {
            m_hooks.showSettings();
            // The format list is rebuilt after the settings hook returns, keeping the chosen
            // format by name when it is still offered.
            fillFormats();
        });
    });
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("history_close"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_use->setToolTip(tr("Makes the color the one being edited (Enter)"));
    m_copy->setToolTip(tr("Copies the selected colors in the chosen format (Ctrl+C)"));
    m_remove->setToolTip(tr("Removes the selected colors from the history (Delete)"));
    m_export->setToolTip(tr("Saves the selected colors, or the whole history, as a palette file"));
    m_import->setToolTip(tr("Adds the colors of a GIMP palette or a list of hex codes"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("history_status"));
    m_status->setWordWrap(true);

    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(m_use);
    copyRow->addWidget(formatLabel);
    copyRow->addWidget(m_format, 1);
    copyRow->addWidget(m_copy);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(m_remove);
    editRow->addWidget(m_clear);
    editRow->addStretch(1);
    editRow->addWidget(m_import);
    editRow->addWidget(m_export);
    auto* windowRow = new QHBoxLayout;
    windowRow->addWidget(m_status, 1);
    windowRow->addWidget(m_settings);
    windowRow->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(copyRow);
    layout->addLayout(editRow);
    layout->addLayout(windowRow);

    connect(m_list, &QListWidget::itemActivated, this, [this] { platform::runHandler([this] { useCurrent(); }); });
    // Use, Copy and Remove need at least one selected colour; a current item alone does not count.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const bool any = !m_list->selectedItems().isEmpty();
        m_use->setEnabled(any);
        m_copy->setEnabled(any);
        m_remove->setEnabled(any);
    });
    // activated fires only for the user's choice, not for setCurrentIndex, so refilling the list
    // in fillFormats reports nothing.
    connect(m_format, &QComboBox::activated, this, [this] {
        if (m_hooks.formatChosen)
            m_hooks.formatChosen(m_format->currentData().toString());
    });
    auto key = [this](QKeySequence sequence, QWidget* where, void (HistoryWindow::*handler)()) {
        auto* shortcut = new QShortcut(sequence, where);
        // A shortcut on the list works only while the list has focus, so Delete and Ctrl+C in
        // another control keep their usual meaning there.
        shortcut->setContext(where == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, handler] { platform::runHandler([this, handler] { (this->*handler)(); }); });
    };
    key(QKeySequence::Delete, m_list, &HistoryWindow::removeSelected);
    key(QKeySequence::Copy, m_list, &HistoryWindow::copySelected);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setTabOrder(m_list, m_use);
    fillFormats();
}

void HistoryWindow::fillFormats()
{
    // The format is kept by name across refills. On the first fill the box is empty, so the
    // owner's last format is used when the hook exists.
    const QString current = m_format->count() > 0 ? m_format->currentData().toString()
                                                   : (m_hooks.lastFormat ? m_hooks.lastFormat() : QString());
    m_format->clear();
    for (const platform::CopyMenuFormat& f : m_hooks.formats())
        m_format->addItem(f.label, f.name);
    const int at = m_format->findData(current);
    // A name no longer offered, or no name at all, falls back to the first format.
    m_format->setCurrentIndex(at >= 0 ? at : 0);
}

void HistoryWindow::refresh()
{
    // The selection and the current item follow their entries, by id.
    QSet<qulonglong> selected;
    for (const QListWidgetItem* item : m_list->selectedItems())
        selected.insert(item->data(kIdRole).toULongLong());
    const QListWidgetItem* currentItem = m_list->currentItem();
    // An id of 0 stands for no current item.
    const qulonglong currentId = currentItem ? currentItem->data(kIdRole).toULongLong() : 0;

    m_list->clear();
    for (const colour::HistoryEntry& e : m_store.history().entries()) {
        const QString hex = hashHex(e.colour);
        auto* item = new QListWidgetItem(swatch(e.colour), hex, m_list);
        item->setData(kIdRole, qulonglong(e.id));
        item->setData(kColourRole, qulonglong(e.colour));
        const QString name = QString::fromUtf8(colour::nearestNamedColour(e.colour).name.data());
        // The entry's time is milliseconds since the epoch, shown in the locale's short date and
        // time.
        const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(e.time), QLocale::ShortFormat);
        item->setToolTip(tr("%1, near %2, added %3").arg(hex, name, when));
        item->setData(Qt::AccessibleTextRole, tr("%1, near %2").arg(hex, name));
        if (selected.contains(qulonglong(e.id)))
            item->setSelected(true);
        // NoUpdate makes the item current without touching the selection restored just above.
        if (qulonglong(e.id) == currentId)
            m_list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
    // With no current item left, row 0 becomes current without being selected, giving the keyboard
    // a place while Use, Copy and Remove stay disabled.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    const int count = m_list->count();
    QString status = count == 0 ? tr("No colors yet: picks and pastes go here.") : tr("Colors: %1").arg(count);
    // The store's last error, if any, follows the count in the same status line.
    if (const auto& error = m_store.lastError())
        status += QLatin1Char(' ') + *error;
    m_status->setText(status);
    const bool any = !m_list->selectedItems().isEmpty();
    m_use->setEnabled(any);
    m_copy->setEnabled(any);
    m_remove->setEnabled(any);
    // Clear and Export need only a non-empty history, since Export falls back to every colour when
    // fewer than two are selected.
    m_clear->setEnabled(count > 0);
    m_export->setEnabled(count > 0);
}

void HistoryWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
    m_list->setFocus(Qt::OtherFocusReason);
    // Row 0 is selected outright when nothing is, so Enter can use the newest colour at once.
    if (m_list->count() > 0 && m_list->selectedItems().isEmpty())
        m_list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

// The store is reloaded on every show, because the file is not watched while the window is hidden
// and may have changed.
void HistoryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followFile(true);
    m_store.reload();
    fillFormats();
}

void HistoryWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followFile(false);
}

void HistoryWindow::followFile(bool follow)
{
    // Hiding drops the watcher altogether; showing again builds a new one and takes a fresh
    // baseline.
    if (!follow) {
        delete m_watcher;
        m_watcher = nullptr;
        return;
    }
    if (m_watcher)
        return;
    // The folder is watched, not the file: a new history takes the old
    // one's place by a rename, which a watch on the file itself would lose.
    m_watcher = new QFileSystemWatcher(this);
    watchFolder();
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &HistoryWindow::fileMayHaveChanged);
    const QFileInfo file(m_store.filePath());
    m_fileTime = file.lastModified();
    // A size of -1 marks a missing file, so a file that appears empty still counts as a change.
    m_fileSize = file.exists() ? file.size() : -1;
}

void HistoryWindow::watchFolder()
{
    // Until the first colour is kept anywhere there may be no folder yet:
    // the nearest folder above it that is there is watched for it to
    // appear.
    QString wanted = QFileInfo(m_store.folder()).absoluteFilePath();
    // Climbs to the nearest folder that exists, stopping at the root, where absolutePath returns
    // the path itself. If /a/b/c is wanted and only /a exists, the walk goes /a/b/c, /a/b, /a, and
    // /a is watched.
    while (!QFileInfo(wanted).isDir() && QFileInfo(wanted).absolutePath() != wanted)
        wanted = QFileInfo(wanted).absolutePath();
    if (m_watcher->directories() == QStringList{wanted})
        return;
    // The watcher holds at most one folder: the old one is dropped before the new one is added.
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    // Nothing is watched when not even the top of the path exists.
    if (QFileInfo(wanted).isDir())
        m_watcher->addPath(wanted);
}

void HistoryWindow::fileMayHaveChanged()
{
    // Called first so the watch moves down as folders appear: when /a/b is made, the next event
    // moves the watch from /a to /a/b.
    watchFolder();
    const QFileInfo file(m_store.filePath());
    const QDateTime time = file.lastModified();
    const qint64 size = file.exists() ? file.size() : -1;
    // A folder event comes for any file in the folder, so only a change in the history file's time
    // or size reloads the store.
    if (time == m_fileTime && size == m_fileSize)
        return;
    m_fileTime = time;
    m_fileSize = size;
    m_store.reload();
}

std::vector<colour::ColourRef> HistoryWindow::selectedColours() const
{
    // In the history's order, whatever order they were selected in.
    std::vector<colour::ColourRef> colours;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->isSelected())
            colours.push_back(static_cast<colour::ColourRef>(item->data(kColourRole).toULongLong()));
    }
    return colours;
}

void HistoryWindow::useCurrent()
{
    const QListWidgetItem* item = m_list->currentItem();
    // The current item must also be selected, so a current item left unselected by refresh uses
    // nothing.
    if (!item || !item->isSelected())
        return;
    m_hooks.use(static_cast<colour::ColourRef>(item->data(kColourRole).toULongLong()));
}

void HistoryWindow::copySelected()
{
    const std::vector<colour::ColourRef> colours = selectedColours();
    if (colours.empty())
        return;
    const QString name = m_format->currentData().toString();
    // The chosen format is looked up by name in the hook's list at copy time; a name no longer
    // listed copies nothing.
    for (const platform::CopyMenuFormat& f : m_hooks.formats()) {
        if (f.name != name)
            continue;
        QStringList texts;
        for (colour::ColourRef c : colours)
            texts << QString::fromStdString(f.print(c));
        // One line per colour, in the history's order.
        platform::copyText(texts.join(QLatin1Char('\n')));
        if (m_hooks.formatChosen)
            m_hooks.formatChosen(name);
        return;
    }
}

void HistoryWindow::removeSelected()
{
    // The ids are gathered before any removal, so the removals work from a fixed set of entries
    // rather than from list items.
    std::vector<std::uint64_t> ids;
    for (const QListWidgetItem* item : m_list->selectedItems())
        ids.push_back(item->data(kIdRole).toULongLong());
    // The row is taken before the removals. Afterwards it is clamped to the list's new end:
    // removing the last of five colours at row 4 leaves four, and row 3 is selected.
    const int row = m_list->currentRow();
    for (std::uint64_t id : ids)
        m_store.remove(id);
    // The keyboard stays where it was, on the colour that moved up.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::min(row, m_list->count() - 1), QItemSelectionModel::ClearAndSelect);
}

void HistoryWindow::clearAll()
{
    const int count = m_list->count();
    if (count == 0)
        return;
    // No is the default answer, so Enter alone never empties the history.
    const auto answer = QMessageBox::question(this, windowTitle(), tr("Remove every color from the history?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_store.clear();
}

void HistoryWindow::exportPalette()
{
    std::vector<colour::ColourRef> colours = selectedColours();
    // One colour selected is where the keyboard happens to be; a set is
    // chosen on purpose.
    if (colours.size() < 2) {
        colours.clear();
        for (const colour::HistoryEntry& e : m_store.history().entries())
            colours.push_back(e.colour);
    }
    if (colours.empty())
        return;

    QFileDialog dialog(this, tr("Export colors"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const PaletteChoice& choice : kPaletteChoices)
        filters << tr(choice.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(kPaletteChoices[0].suffix));
    // Switching filter changes the suffix the dialog adds to a bare name; the filter's index in
    // filters is its index in kPaletteChoices.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        const qsizetype at = filters.indexOf(filter);
        if (at >= 0)
            dialog.setDefaultSuffix(QLatin1String(kPaletteChoices[at].suffix));
    });
    if (!m_lastFolder.isEmpty())
        dialog.setDirectory(m_lastFolder);
    dialog.selectFile(tr("tintlet-colors.gpl"));
    platform::useNameOnlyIcons(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered for both export and import, for as long as the window lives.
    m_lastFolder = QFileInfo(path).absolutePath();

    // The name's own suffix decides the format; a name without one of
    // ours takes the chosen filter's.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // indexOf gives -1 for a filter it does not know, and max turns that into the first format.
    const PaletteChoice* choice = &kPaletteChoices[std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))];
    for (const PaletteChoice& c : kPaletteChoices) {
        if (suffix == QLatin1String(c.suffix))
            choice = &c;
    }
    const std::string text = colour::paletteText(choice->format, colours, tr("Tintlet colors").toStdString());
    // A failure is reported as any save's is; the file is as it was.
    saving::writeWholeFile(path, QByteArray(text.data(), qsizetype(text.size())));
}

void HistoryWindow::importPalette()
{
    QFileDialog dialog(this, tr("Import colors"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Palettes (*.gpl *.txt)"), tr("All files (*)")});
    if (!m_lastFolder.isEmpty())
        dialog.setDirectory(m_lastFolder);
    platform::useNameOnlyIcons(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(path).absolutePath();
    const QString shown = QDir::toNativeSeparators(path);

    // A file is read only up to the size a palette may have, so a huge one
    // (or a device that never ends) cannot hold the program up.
    QFile file(path);
    // A named pipe or a device would be read for ever.
    if (!QFileInfo(path).isFile()) {
        platform::reportError(tr("%1 is no palette: it is not a regular file.").arg(shown));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        platform::reportError(tr("%1 cannot be read: %2").arg(shown, file.errorString()));
        return;
    }
    // One byte over the limit is read, so a file of exactly 1048576 bytes passes whole, while
    // 1048577 or more reaches readPalette over the limit and is refused as too large.
    const QByteArray bytes = file.read(qint64(colour::kMaximumPaletteBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        platform::reportError(tr("%1 cannot be read: %2").arg(shown, file.errorString()));
        return;
    }
    const auto result = colour::readPalette(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Any error refuses the whole file, and nothing is added to the store.
    if (const auto* error = std::get_if<colour::PaletteError>(&result)) {
        using Kind = colour::PaletteError::Kind;
        QString message;
        switch (error->kind) {
        case Kind::NotText:
            message = tr("%1 is no palette: line %2 holds characters no text file has.").arg(shown).arg(error->line);
            break;
        case Kind::TooLarge:
            message = tr("%1 is larger than the %2 bytes a palette may have.").arg(shown).arg(colour::kMaximumPaletteBytes);
            break;
        case Kind::TooManyColours:
            message = tr("%1 has more than the %2 colors a palette may have; line %3 is one too many.")
                          .arg(shown)
                          .arg(colour::kMaximumPaletteColours)
                          .arg(error->line);
            break;
        case Kind::BadLine:
            message = tr("Line %2 of %1 is not a color: “%3”. Tintlet imports GIMP palettes (.gpl) and lists of hex "
                         "codes, one a line.")
                          .arg(shown)
                          .arg(error->line)
                          .arg(QString::fromStdString(error->text));
            break;
        case Kind::NoColours:
            message = tr("%1 holds no colors to import.").arg(shown);
            break;
        }
        platform::reportError(message);
        return;
    }
    const auto& colours = std::get<std::vector<colour::ColourRef>>(result);
    // All colours go to the store in one call, in the file's order.
    m_store.addAll(colours);
    const std::size_t limit = m_store.history().limit();
    // A notice follows only when the file held more colours than the history's limit.
    if (colours.size() > limit) {
        platform::showInformation(tr("The history keeps %1 colors: the first %1 of the %2 in %3 went in.")
                                      .arg(limit)
                                      .arg(colours.size())
                                      .arg(shown));
    }
}

} // namespace history
