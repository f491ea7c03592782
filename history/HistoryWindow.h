#pragma once

#include "colour/ColourRef.h"
#include "platform/widgets/CopyAsMenu.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QPushButton;

namespace state {
class HistoryStore;
}

namespace history {

// The colour history's own window: the colours picked and pasted as
// swatches with their hex, newest first. Enter or a double click makes a
// colour the Active one; Delete removes the selected colours, Ctrl+C
// copies them in the chosen format; export writes the history, or the
// colours selected, as a palette file, and import reads one into it.
//
// The window follows the file while it is open, so the colours another
// running Tintlet adds show up here too.
class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    // What the window needs of the program around it.
    struct Hooks {
        std::function<void(colour::ColourRef)> use;
        std::function<std::vector<platform::CopyMenuFormat>()> formats;
        std::function<QString()> lastFormat;
        std::function<void(const QString& name)> formatChosen;
        std::function<void()> showSettings;
    };

    HistoryWindow(QWidget* owner, state::HistoryStore& store, Hooks hooks);
    ~HistoryWindow() override;

    // Shows the window, or raises it, with the keyboard in its list.
    void showAndActivate();

    QListWidget* list() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void refresh();
    void fillFormats();
    void followFile(bool follow);
    void watchFolder();
    void fileMayHaveChanged();

    std::vector<colour::ColourRef> selectedColours() const;
    void useCurrent();
    void copySelected();
    void removeSelected();
    void clearAll();
    void exportPalette();
    void importPalette();

    state::HistoryStore& m_store;
    Hooks m_hooks;
    QListWidget* m_list = nullptr;
    QComboBox* m_format = nullptr;
    QPushButton* m_use = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_settings = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_status = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // The file as it was at the last read: a change of the folder that
    // leaves it alone (a lock file coming and going) reads nothing.
    QDateTime m_fileTime;
    qint64 m_fileSize = -1;
    QString m_lastFolder;
};

} // namespace history
