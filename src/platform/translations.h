// The program in the player's language: our translations and Qt's own, chosen from the desktop's languages.
#pragma once

#include <QString>
#include <QStringList>

// The languages the program ships translations for ("de", "pt_BR", ...), English aside.
QStringList ShippedLanguages();

// The language to show for a list of preferred languages, best first, as
// QLocale::uiLanguages() gives them ("de-DE", "pt-BR", "C"): the first one that
// is English or the C locale means English (an empty result); otherwise the first
// one with a shipped translation, matched whole and then by its language alone.
QString ChooseLanguage(const QStringList& preferred, const QStringList& shipped);

// Installs the translators for `language` ("" for English), replacing those
// installed before: the program's texts and Qt's own (dialog buttons, file
// and colour dialogs) from the system's Qt translations where they are installed.
// Returns false when the program has no translation for a language it was asked for.
bool InstallLanguage(const QString& language);

// Installs the language of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
void InstallDesktopLanguage();

// The language installed last, "" for English.
QString CurrentLanguage();
