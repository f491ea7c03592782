#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

QString catalogue(const QString& folder, const char* name, const QString& language)
{
    return folder + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('_') + language + QStringLiteral(".qm");
}

// A catalogue that is missing or unreadable leaves the texts in English
// rather than stopping the program.
std::unique_ptr<QTranslator> loaded(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    return translator;
}

} // namespace

QString chooseLanguage(const QStringList& languages, const std::function<bool(const QString&)>& available)
{
    for (const QString& asked : languages) {
        QString language = asked;
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language.section(QLatin1Char('_'), 0, 0).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
            || language.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            return {};
        while (!language.isEmpty()) {
            if (available(language))
                return language;
            const qsizetype last = language.lastIndexOf(QLatin1Char('_'));
            language.truncate(last < 0 ? 0 : last);
        }
    }
    return {};
}

QStringList Translations::userLanguages()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        if (value == "C" || value == "POSIX")
            return {};
        return QLocale::system().uiLanguages();
    }
    return {};
}

Translations::Translations(const QString& folder, const QStringList& languages)
{
    m_language = chooseLanguage(languages, [&](const QString& language) {
        return QFileInfo::exists(catalogue(folder, "tintlet", language));
    });
    if (m_language.isEmpty())
        return;
    m_own = loaded(catalogue(folder, "tintlet", m_language));
    // Qt's own texts (the file dialog, the standard buttons, the edit
    // boxes' menu) come from Debian's Qt translations package, in the same
    // language as ours or not at all: one window never mixes two languages.
    if (m_own)
        m_qt = loaded(catalogue(QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtbase", m_language));
    else
        m_language.clear();
}

Translations::~Translations()
{
    if (!m_installed || !QCoreApplication::instance())
        return;
    for (QTranslator* translator : {m_own.get(), m_qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

void Translations::install()
{
    if (m_installed)
        return;
    m_installed = true;
    // The last one installed is asked first; the two share no context.
    for (QTranslator* translator : {m_qt.get(), m_own.get()}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
}

QString Translations::translate(const char* context, const char* sourceText) const
{
    if (m_installed && QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText);
    if (m_own) {
        const QString text = m_own->translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

QString Translations::installedFolder()
{
    // The executable's own folder, known before any application object.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(program).absolutePath() + QStringLiteral("/../share/tintlet/translations");
}

} // namespace platform
