#pragma once

#include "colour/ColourRef.h"
#include "state/Settings.h"

#include <QDialog>

#include <optional>

class QSpinBox;
class QTableWidget;
class QPushButton;

namespace settings {

// The settings the user changes by hand: how many colours the history
// keeps, and the user's own copy formats, each a name and a template
// whose example, printed for `sample`, shows beside it as it is typed. OK
// refuses a template it cannot keep (an unknown placeholder, a name that
// is taken) with a message naming it, and leaves the window open.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    SettingsWindow(QWidget* owner, const state::Settings& settings, colour::ColourRef sample);

    // The settings as the window leaves them (after OK).
    state::Settings result() const;

    // Why the templates as they stand cannot be kept, or nothing; with the
    // row at fault.
    struct Refusal {
        int row = -1;
        QString message;
    };
    std::optional<Refusal> refusal() const;

    void accept() override;

private:
    void addTemplate();
    void removeTemplate();
    void showExample(int row);
    std::vector<state::UserTemplate> templates() const;

    state::Settings m_settings;
    colour::ColourRef m_sample;
    QSpinBox* m_historySize = nullptr;
    QTableWidget* m_templates = nullptr;
    QPushButton* m_remove = nullptr;
};

} // namespace settings
