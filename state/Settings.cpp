/*
 * Validates, reads and writes the settings file as JSON. templateFault checks one user template
 * against those already accepted. parseSettingsFile applies it to each template in file order and
 * refuses the whole file at its first bad key, while settingsFileText writes every field back at
 * version 1. SettingsStore reads the file the first time settings() is called. A file that cannot
 * be read or parsed is moved aside and the defaults are used, with m_writable recording whether
 * that move worked. update rereads the file under a lock, applies the caller's change to that
 * fresh copy and writes it whole.
 */
#include "Settings.h"

#include "KeptAside_p.h"

#include "colour/ColourFormats.h"
#include "colour/ColourTemplate.h"

#include "saving/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace state {
namespace {

// 1 << 20 is 1,048,576 bytes; readSmallFile reports a larger file as an error.
constexpr qint64 kMaximumSettingsBytes = 1 << 20;
// The same three-second wait that the history store uses for its lock.
constexpr int kLockWaitMs = 3000;
// The most templates a file may list; a longer list refuses the whole file.
constexpr std::size_t kMaximumTemplates = 100;

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};

bool isNameCharacter(QChar c)
{
    // ASCII letters, digits, '-' and '_' only; a letter outside ASCII, such as 'é', fails.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// A whole number within [low, high], or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The round trip through long long finds a fraction: 3.5 becomes 3 and fails the comparison,
    // while 3.0 passes. The range test then applies to the whole number.
    if (d != static_cast<double>(static_cast<long long>(d)) || d < low || d > high)
        return std::nullopt;
    return static_cast<int>(d);
}

} // namespace

// The checks run in this order, and the first that fails is the fault reported: a name that is
// both empty and taken gives EmptyName.
std::optional<TemplateFault> templateFault(const UserTemplate& candidate, const std::vector<UserTemplate>& others)
{
    if (candidate.name.isEmpty())
        return TemplateFault::EmptyName;
    // For example "my name" fails on its space, and a name of 41 characters fails on its length.
    if (candidate.name.size() > 40 || !std::all_of(candidate.name.begin(), candidate.name.end(), isNameCharacter))
        return TemplateFault::BadName;
    if (colour::findColourFormat(candidate.name.toStdString()))
        return TemplateFault::BuiltInName;
    for (const UserTemplate& other : others) {
        // Names are compared exactly, so "Hex2" and "hex2" are different names.
        if (other.name == candidate.name)
            return TemplateFault::TakenName;
    }
    // The text is checked last, so any problem with the name is reported before it.
    if (!std::holds_alternative<colour::ColourTemplate>(colour::ColourTemplate::compile(candidate.text.toStdString())))
        return TemplateFault::BadText;
    return std::nullopt;
}

QByteArray settingsFileText(const Settings& settings)
{
    QJsonArray templates;
    for (const UserTemplate& t : settings.templates)
        templates.append(QJsonObject{{QStringLiteral("name"), t.name}, {QStringLiteral("template"), t.text}});
    // Version 1 is the only one parseSettingsFile accepts.
    const QJsonObject root{
        {QStringLiteral("version"), 1},
        {QStringLiteral("historySize"), settings.historySize},
        {QStringLiteral("lastFormat"), settings.lastFormat},
        {QStringLiteral("magnifierZoom"), settings.magnifierZoom},
        {QStringLiteral("templates"), templates},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SettingsReading parseSettingsFile(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, Texts::tr("not JSON at byte %1: %2").arg(error.offset).arg(error.errorString())};
    if (!document.isObject())
        return {std::nullopt, Texts::tr("not a JSON object")};
    const QJsonObject root = document.object();
    // A missing version compares unequal to 1, so it is refused like a wrong one.
    if (root.value(QStringLiteral("version")) != QJsonValue(1))
        return {std::nullopt, Texts::tr("not version 1")};

    // Every key is optional; one that is present must be right.
    Settings settings;
    // Each absent key leaves the default that Settings starts with.
    if (root.contains(QStringLiteral("historySize"))) {
        const auto size = wholeNumber(root.value(QStringLiteral("historySize")), 1,
                                      static_cast<int>(colour::History::kMaximumLimit));
        if (!size)
            return {std::nullopt, Texts::tr("historySize is not a whole number from 1 to %1")
                                      .arg(colour::History::kMaximumLimit)};
        settings.historySize = *size;
    }
    if (root.contains(QStringLiteral("magnifierZoom"))) {
        const auto zoom = wholeNumber(root.value(QStringLiteral("magnifierZoom")), Settings::kMinimumZoom,
                                      Settings::kMaximumZoom);
        if (!zoom)
            return {std::nullopt, Texts::tr("magnifierZoom is not a whole number from %1 to %2")
                                      .arg(Settings::kMinimumZoom)
                                      .arg(Settings::kMaximumZoom)};
        settings.magnifierZoom = *zoom;
    }
    if (root.contains(QStringLiteral("templates"))) {
        const QJsonValue list = root.value(QStringLiteral("templates"));
        if (!list.isArray() || list.toArray().size() > qsizetype(kMaximumTemplates))
            return {std::nullopt, Texts::tr("templates is not a list of at most %1").arg(kMaximumTemplates)};
        for (const QJsonValue& item : list.toArray()) {
            // toObject on a value that is not an object gives an empty object, which the check
            // below then refuses.
            const QJsonObject object = item.toObject();
            const QJsonValue name = object.value(QStringLiteral("name"));
            const QJsonValue text = object.value(QStringLiteral("template"));
            if (!item.isObject() || !name.isString() || !text.isString())
                return {std::nullopt, Texts::tr("a template without a name or a text")};
            const UserTemplate t{name.toString(), text.toString()};
            // Checked against the templates accepted so far, so a name that appears twice in the
            // file refuses the whole file.
            if (templateFault(t, settings.templates))
                return {std::nullopt, Texts::tr("the template \"%1\" is not valid").arg(t.name)};
            settings.templates.push_back(t);
        }
    }
    if (root.contains(QStringLiteral("lastFormat"))) {
        const QJsonValue format = root.value(QStringLiteral("lastFormat"));
        if (!format.isString())
            return {std::nullopt, Texts::tr("lastFormat is not a text")};
        // A format that has gone (a template removed by hand) just falls
        // back to the first one; it damages nothing.
        const QString name = format.toString();
        // Checked after the templates are parsed, so a template's name counts as known whatever
        // the order of the keys.
        const bool known = colour::findColourFormat(name.toStdString())
                        || std::any_of(settings.templates.begin(), settings.templates.end(),
                                       [&](const UserTemplate& t) { return t.name == name; });
        // An unknown name leaves lastFormat at its default.
        if (known)
            settings.lastFormat = name;
    }
    return {settings, {}};
}

SettingsStore::SettingsStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString SettingsStore::filePath() const
{
    return m_folder + QStringLiteral("/settings.json");
}

const Settings& SettingsStore::settings()
{
    // Read once; later calls return the cached value until update replaces it.
    if (!m_settings)
        m_settings = read();
    return *m_settings;
}

Settings SettingsStore::read()
{
    const QString path = filePath();
    const FileRead file = readSmallFile(path, kMaximumSettingsBytes);
    // Reset by every read, so that only the outcome of this read decides whether update may write.
    m_writable = true;
    if (!file.exists)
        return Settings{};
    QString fault = file.error;
    if (fault.isEmpty()) {
        SettingsReading reading = parseSettingsFile(file.bytes);
        // A file that parses is returned as it is.
        if (reading.settings)
            return *reading.settings;
        fault = reading.fault;
    }
    // Reached both for a read error and for a parse error.
    const std::optional<QString> aside = keepAside(path);
    // A damaged file that cannot be moved must not be written over.
    m_writable = aside.has_value();
    const QString line = aside ? Texts::tr("the settings file %1 is damaged (%2); it was kept as %3 and the defaults are used")
                                     .arg(QDir::toNativeSeparators(path), fault, QDir::toNativeSeparators(*aside))
                               : Texts::tr("the settings file %1 is damaged (%2); the defaults are used")
                                     .arg(QDir::toNativeSeparators(path), fault);
    // Read problems go to stderr instead of being thrown, so settings() always yields settings.
    std::fprintf(stderr, "tintlet: %s\n", qPrintable(line));
    return Settings{};
}

void SettingsStore::update(const std::function<void(Settings&)>& change)
{
    // Unlike read, update reports every problem by throwing std::runtime_error.
    if (!makeFolder(m_folder))
        throw std::runtime_error(Texts::tr("Cannot create the folder %1").arg(QDir::toNativeSeparators(m_folder)).toStdString());
    QLockFile lock(m_folder + QStringLiteral("/settings.lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw std::runtime_error(Texts::tr("The settings are locked by another program").toStdString());
        throw std::runtime_error(Texts::tr("Cannot write in the folder %1").arg(QDir::toNativeSeparators(m_folder)).toStdString());
    }
    // What another running Tintlet wrote meanwhile is kept: the change is
    // made on the file as it stands now.
    Settings settings = read();
    // read has just reset m_writable; it is false only when a damaged file could not be moved
    // aside.
    if (!m_writable)
        throw std::runtime_error(Texts::tr("The damaged settings file %1 cannot be moved aside")
                                     .arg(QDir::toNativeSeparators(filePath()))
                                     .toStdString());
    // The change is applied to the settings just read under the lock, not to the cached copy.
    change(settings);
    saving::writeWholeFile(filePath(), settingsFileText(settings));
    // Updated only after the write returns, so if writeWholeFile throws, the cache keeps its old
    // value.
    m_settings = settings;
}

} // namespace state
