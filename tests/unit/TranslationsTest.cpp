// Which language the program speaks, and the catalogues the build made.

#include "platform/system/Translations.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdlib>

using platform::chooseLanguage;
using platform::Translations;

namespace {

const QSet<QString> kShipped = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("pl")};

QString chosen(const QStringList& languages)
{
    return chooseLanguage(languages, [](const QString& language) { return kShipped.contains(language); });
}

struct ChoiceCase {
    QStringList asked; // as QLocale::uiLanguages() gives them
    QString chosen;
};

} // namespace

TEST(Translations, ChoosesTheFirstLanguageAskedForThatEnglishOrACatalogueAnswers)
{
    const ChoiceCase cases[] = {
        {{"de", "de-Latn-DE", "de-DE"}, "de"},
        // A country's language falls back to the language itself.
        {{"de-AT", "de-Latn-AT"}, "de"},
        {{"fr-CA", "fr-Latn-CA", "de"}, "fr"},
        {{"pt-BR", "pt-Latn-BR"}, "pt_BR"},
        // Portugal's Portuguese is not Brazil's: no catalogue answers it.
        {{"pt-PT", "pt-Latn-PT"}, ""},
        // A language without a catalogue passes on to the next one asked for.
        {{"ru-RU", "ru", "pl"}, "pl"},
        // English ends the search: the texts are English already.
        {{"en-GB", "en-Latn-GB", "de", "de-Latn-DE"}, ""},
        {{"en"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(chosen(c.asked), c.chosen) << c.asked.join(QLatin1Char(' ')).toStdString();
}

TEST(Translations, NoLanguageInTheCLocaleWhateverLanguageSays)
{
    // As for every gettext program, LANGUAGE counts only outside the C
    // locale; the first of LC_ALL, LC_MESSAGES and LANG that is set decides.
    struct Environment {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
    };
    const Environment cLocales[] = {
        {"C", nullptr, "de_DE.UTF-8"},
        {nullptr, "POSIX", "de_DE.UTF-8"},
        {nullptr, nullptr, "C"},
        {nullptr, nullptr, nullptr},
        {"", "", ""},
    };
    setenv("LANGUAGE", "de", 1);
    for (const Environment& e : cLocales) {
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", e.lcAll}, {"LC_MESSAGES", e.lcMessages}, {"LANG", e.lang}};
        for (auto [name, value] : variables) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_TRUE(Translations::userLanguages().isEmpty())
            << (e.lcAll ? e.lcAll : "-") << " " << (e.lcMessages ? e.lcMessages : "-") << " " << (e.lang ? e.lang : "-");
    }
}

TEST(Translations, EveryCatalogueTheBuildMadeLoadsAndSpeaksItsLanguage)
{
    for (const QString& language : kShipped) {
        const Translations translations(QStringLiteral(TINTLET_TRANSLATIONS_DIR), {language});
        EXPECT_EQ(translations.language(), language);
        // The radio button's caption differs from English in every language
        // shipped; a catalogue that did not load would give it back as is.
        EXPECT_NE(translations.translate("TMainForm", "Foreground"), QStringLiteral("Foreground"))
            << language.toStdString();
    }
    const Translations english(QStringLiteral(TINTLET_TRANSLATIONS_DIR), {QStringLiteral("en-US")});
    EXPECT_TRUE(english.language().isEmpty());
    EXPECT_EQ(english.translate("TMainForm", "Foreground"), QStringLiteral("Foreground"));
}
