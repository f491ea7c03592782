#pragma once

#include "colour/History.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace state {

// A user's own copy format: a name (the menus and --format use it) and the
// template text (see colour::ColourTemplate).
struct UserTemplate {
    QString name;
    QString text;

    bool operator==(const UserTemplate&) const = default;
};

// Everything Tintlet keeps between runs besides the history.
struct Settings {
    std::vector<UserTemplate> templates;
    int historySize = static_cast<int>(colour::History::kDefaultLimit);
    // The format last chosen from a copy menu: a built-in format's name or
    // a template's.
    QString lastFormat = QStringLiteral("hex");
    // The magnifier's zoom, 2 to 32.
    int magnifierZoom = 8;

    static constexpr int kMinimumZoom = 2;
    static constexpr int kMaximumZoom = 32;

    bool operator==(const Settings&) const = default;
};

// Why a template cannot be kept under that name, or nothing when it can:
// an empty name or one with characters other than letters, digits, "-"
// and "_"; a name a built-in format has; a name `others` has already; a
// text that is no template (colour::ColourTemplate::compile).
enum class TemplateFault { EmptyName, BadName, BuiltInName, TakenName, BadText };
std::optional<TemplateFault> templateFault(const UserTemplate& candidate, const std::vector<UserTemplate>& others);

// The settings file, "settings.json" in its folder, read on first use and
// written whole. A file that cannot be read or holds anything the settings
// do not allow is moved aside (never written over), the defaults are used,
// and one line on standard error says so.
//
// update() reads the file again under a lock, makes the change on what it
// holds, and writes it: two running Tintlets that change different
// settings keep both changes.
class SettingsStore {
public:
    explicit SettingsStore(QString folder);

    QString filePath() const;

    const Settings& settings();

    // Throws std::runtime_error with the reason when the file cannot be
    // written; the settings then stay as they were.
    void update(const std::function<void(Settings&)>& change);

private:
    Settings read();

    QString m_folder;
    std::optional<Settings> m_settings;
    bool m_writable = true;
};

// The text of the settings file, and the settings of a text, or why it
// cannot be read.
QByteArray settingsFileText(const Settings& settings);
struct SettingsReading {
    std::optional<Settings> settings;
    QString fault;
};
SettingsReading parseSettingsFile(const QByteArray& bytes);

} // namespace state
