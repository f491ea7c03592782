#pragma once

#include "colour/ColourRef.h"
#include "platform/widgets/CopyAsMenu.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QMenu;
class TMainForm;

namespace history {
class HistoryWindow;
}

namespace state {
class HistoryStore;
class SettingsStore;
} // namespace state

namespace app {

// What the main window offers beside its two colours, kept out of it so
// that its handlers stay thin: pasting a colour (and Ctrl+V), swapping the
// two colours, the history of picks and pastes with its window, the
// settings and the copy formats. The sample's menu items call these. Every
// change of a colour goes through the main window's sliders.
class ColourTools : public QObject {
    Q_OBJECT

public:
    explicit ColourTools(TMainForm& window);
    ~ColourTools() override;

    // Reads the history from its file; the main window asks once it is on
    // the screen, so that start-up does not wait for the disk.
    void loadHistory();

    // Puts a picked or pasted colour into the history.
    void remember(colour::ColourRef colour);

    // Reads the clipboard's text as a colour into the Active colour;
    // a text that is no colour, or not an opaque one, is refused in an
    // error box and changes nothing.
    void pasteColour();
    // The same for a given text, as the clipboard would hand it over.
    void pasteText(const QString& text);

    void swapColours();
    void showHistory();
    void showSettings();

    // The copy formats on offer now: the table's, then the user's
    // templates.
    std::vector<platform::CopyMenuFormat> copyFormats();
    // Remembers the format a copy menu was last used with.
    void formatChosen(const QString& name);

    // The paste item of the sample's menu, in a readout's menu too.
    void addPasteItem(QMenu* menu);

    state::HistoryStore& history();
    state::SettingsStore& settings();

private:
    void bindKeys();
    void reportHistoryProblems();

    TMainForm& m_window;
    std::unique_ptr<state::SettingsStore> m_settings;
    std::unique_ptr<state::HistoryStore> m_history;
    bool m_historyLoaded = false;
    // The last history write error said on standard error, so that a full
    // disk is not repeated at every pick.
    std::optional<QString> m_reportedError;
    QPointer<history::HistoryWindow> m_historyWindow;
};

} // namespace app
