#include "ColourTools.h"

#include "app/mainf.h"
#include "colour/ColourFormats.h"
#include "colour/ColourTexts.h"
#include "history/HistoryWindow.h"
#include "platform/forms/ErrorReport.h"
#include "platform/forms/EventHandler.h"
#include "platform/forms/InformationBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Panel.h"
#include "settings/SettingsWindow.h"
#include "state/CopyFormats.h"
#include "state/HistoryStore.h"
#include "state/Settings.h"
#include "state/StateFolders.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <cstdio>

namespace app {
namespace {

// The most of a pasted text an error box quotes.
constexpr int kQuotedCharacters = 60;
// A colour's text is short; a longer clipboard is no colour, and is not
// read through.
constexpr int kLongestColourText = 4096;

QString quoted(QString text)
{
    text = text.simplified();
    if (text.size() > kQuotedCharacters)
        text = text.left(kQuotedCharacters) + QStringLiteral("…");
    return text;
}

// The table's labels are the forms themselves, the same in every language,
// but for one word, which the catalogues carry under this context.
[[maybe_unused]] constexpr const char* kTranslatedFormatLabels[] = {QT_TRANSLATE_NOOP("ColourFormat", "Integer")};

QString hashHex(colour::ColourRef c)
{
    return QString::fromStdString(colour::hashHexText(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
}

// The readouts are edit boxes whose own Ctrl+V would paste text into them;
// in them, as anywhere in the main window but in a numeric field, Ctrl+V
// pastes a colour instead.
class LeavePasteToTheWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_V) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ColourTools::ColourTools(TMainForm& window)
    : QObject(&window), m_window(window)
{
    bindKeys();
}

// The history window shows the store this object owns. Both are children
// of the main window, and Qt deletes children in the order they were made:
// this object first, the window, made later, second. So the window goes
// first, while the store it reads is still there.
ColourTools::~ColourTools()
{
    delete m_historyWindow;
}

state::SettingsStore& ColourTools::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<state::SettingsStore>(state::settingsFolder());
    return *m_settings;
}

state::HistoryStore& ColourTools::history()
{
    if (!m_history) {
        m_history = std::make_unique<state::HistoryStore>(
            state::historyFolder(), static_cast<std::size_t>(settings().settings().historySize));
    }
    return *m_history;
}

void ColourTools::loadHistory()
{
    if (m_historyLoaded)
        return;
    m_historyLoaded = true;
    history().reload();
    reportHistoryProblems();
}

void ColourTools::remember(colour::ColourRef colour)
{
    // The pick itself shows at once; the file is written just after.
    QTimer::singleShot(0, this, [this, colour] {
        m_historyLoaded = true;
        history().add(colour);
        reportHistoryProblems();
    });
}

void ColourTools::reportHistoryProblems()
{
    state::HistoryStore& store = history();
    if (const auto damage = store.takeDamageReport()) {
        const QString path = QDir::toNativeSeparators(damage->keptAs);
        std::fprintf(stderr, "tintlet: %s\n",
                     qPrintable(tr("the history file was damaged (%1); it was kept as %2 and a new one begun")
                                    .arg(damage->reason, path)));
        platform::showInformation(
            tr("The color history could not be read (%1). The file was kept as %2, and a new history was begun.")
                .arg(damage->reason, path));
    }
    // A write that fails is said once on standard error and shown in the
    // history window; the colours stay in the history meanwhile and go to
    // the file with the next write that works.
    if (store.lastError() != m_reportedError) {
        m_reportedError = store.lastError();
        if (m_reportedError)
            std::fprintf(stderr, "tintlet: %s\n", qPrintable(*m_reportedError));
    }
}

void ColourTools::pasteColour()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    if (text.trimmed().isEmpty()) {
        platform::reportError(tr("The clipboard holds no text to read as a color."));
        return;
    }
    pasteText(text);
}

void ColourTools::pasteText(const QString& text)
{
    const colour::ColourReading reading = text.size() > kLongestColourText
                                            ? colour::ColourReading{}
                                            : colour::readColour(text.toStdString());
    switch (reading.outcome) {
    case colour::ReadOutcome::Unreadable:
        platform::reportError(tr("“%1” is not a color Tintlet can read. Tintlet reads #RRGGBB and #RGB, rgb(), hsl(), "
                                 "hwb(), lab(), lch(), oklab(), oklch(), color(), hsv(), cmyk(), 0xRRGGBB, RRGGBB, "
                                 "a packed integer, QColor(r, g, b), CSS color names and r, g, b triples.")
                                  .arg(quoted(text)));
        return;
    case colour::ReadOutcome::Transparent:
        platform::reportError(tr("“%1” is not fully opaque. Tintlet takes opaque colors only: a see-through color "
                                 "looks different on every background.")
                                  .arg(quoted(text)));
        return;
    case colour::ReadOutcome::Exact:
    case colour::ReadOutcome::GamutMapped:
        break;
    }
    m_window.setActiveColour(reading.colour);
    remember(reading.colour);
    if (reading.outcome == colour::ReadOutcome::GamutMapped) {
        platform::showInformation(tr("“%1” lies outside the colors of sRGB, which Tintlet works in. It was brought in "
                                     "to %2, keeping its hue and lightness.")
                                      .arg(quoted(text), hashHex(reading.colour)));
    }
}

void ColourTools::swapColours()
{
    const colour::ColourRef foreground = m_window.foregroundColour();
    const colour::ColourRef background = m_window.backgroundColour();
    m_window.setForegroundColour(background);
    m_window.setBackgroundColour(foreground);
}

void ColourTools::showHistory()
{
    loadHistory();
    if (!m_historyWindow) {
        history::HistoryWindow::Hooks hooks;
        hooks.use = [this](colour::ColourRef c) { m_window.setActiveColour(c); };
        hooks.formats = [this] { return copyFormats(); };
        hooks.lastFormat = [this] { return settings().settings().lastFormat; };
        hooks.formatChosen = [this](const QString& name) { formatChosen(name); };
        hooks.showSettings = [this] { showSettings(); };
        m_historyWindow = new history::HistoryWindow(&m_window, history(), std::move(hooks));
    }
    m_historyWindow->showAndActivate();
}

void ColourTools::showSettings()
{
    settings::SettingsWindow window(m_historyWindow && m_historyWindow->isVisible() ? static_cast<QWidget*>(m_historyWindow)
                                                                                   : &m_window,
                                    settings().settings(), m_window.foregroundColour());
    if (window.exec() != QDialog::Accepted)
        return;
    const state::Settings chosen = window.result();
    try {
        settings().update([&chosen](state::Settings& s) {
            s.templates = chosen.templates;
            s.historySize = chosen.historySize;
            // A removed template cannot stay the last format chosen.
            if (!state::findCopyFormat(s, s.lastFormat))
                s.lastFormat = QStringLiteral("hex");
        });
    } catch (const std::exception& e) {
        platform::reportError(tr("The settings could not be saved: %1").arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    history().setLimit(static_cast<std::size_t>(settings().settings().historySize));
}

std::vector<platform::CopyMenuFormat> ColourTools::copyFormats()
{
    std::vector<platform::CopyMenuFormat> formats;
    for (state::CopyFormat& f : state::copyFormats(settings().settings())) {
        const QString label = f.builtIn ? QCoreApplication::translate("ColourFormat", f.label.toUtf8().constData())
                                        : f.label;
        formats.push_back({f.name, label, std::move(f.print)});
    }
    return formats;
}

void ColourTools::formatChosen(const QString& name)
{
    if (settings().settings().lastFormat == name)
        return;
    try {
        settings().update([&name](state::Settings& s) { s.lastFormat = name; });
    } catch (const std::exception& e) {
        // The copy itself worked; only the memory of the format is lost.
        std::fprintf(stderr, "tintlet: %s\n", e.what());
    }
}

void ColourTools::addPasteItem(QMenu* menu)
{
    menu->addAction(m_window.pasteAction);
}

void ColourTools::bindKeys()
{
    // Ctrl+V belongs to the main window, and to it alone: in a numeric field
    // the field's own handling of the key stays as it is, and the readouts
    // leave it to the window.
    auto* paste = new QShortcut(QKeySequence(QStringLiteral("Ctrl+V")), &m_window);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] { platform::runHandler([this] { pasteColour(); }); });
    auto* filter = new LeavePasteToTheWindow(this);
    for (platform::Edit* readout : {m_window.f_hex, m_window.f_int, m_window.b_hex, m_window.b_int})
        readout->installEventFilter(filter);
}

} // namespace app
