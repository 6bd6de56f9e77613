#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

class QQmlEngine;

// The language of the app's texts. English, the texts as written, is the source; every other
// language is a translator built into the app, installed on the application, and the engine told
// to evaluate its qsTr bindings again, so that every page shown follows at once.
class Translations
{
public:
    struct Language
    {
        QString code;
        // The language's name in itself, as a scorer looking for it would read it.
        QString name;
    };

    explicit Translations(QQmlEngine &engine);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // English first, then the translations in the order a list shows them.
    static const std::vector<Language> &languages();
    static bool isKnown(const QString &code);
    // The first of the system's languages (most wanted first, as QLocale::uiLanguages gives them)
    // that the app speaks, else English.
    static QString bestOf(const QStringList &uiLanguages);

    // Changes the language at once; an unknown code changes nothing and answers false.
    bool choose(const QString &code);
    const QString &chosen() const { return chosen_; }

private:
    QQmlEngine &engine_;
    std::unique_ptr<QTranslator> translator_;
    QString chosen_ = QStringLiteral("en");
};
