#include "platform/engine/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

const std::vector<Translations::Language> &Translations::languages()
{
    static const std::vector<Language> every{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_PT"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return every;
}

bool Translations::isKnown(const QString &code)
{
    return std::ranges::any_of(languages(),
                               [&code](const Language &language) { return language.code == code; });
}

QString Translations::bestOf(const QStringList &uiLanguages)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        const QLocale locale(wanted);
        const QString language = QLocale::languageToCode(locale.language());
        // Portuguese and Chinese come in two forms each. QLocale fills in a bare "pt" as Brazil's,
        // as most speakers write it; Chinese in simplified characters is the one the app has.
        if (locale.language() == QLocale::Portuguese)
            return locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR")
                                                         : QStringLiteral("pt_PT");
        if (locale.language() == QLocale::Chinese) {
            if (locale.script() == QLocale::TraditionalChineseScript)
                continue;
            return QStringLiteral("zh_CN");
        }
        if (isKnown(language))
            return language;
    }
    return QStringLiteral("en");
}

// The engine's uiLanguage names the language in use, for the bindings that show it.
Translations::Translations(QQmlEngine &engine) : engine_(engine)
{
    engine_.setUiLanguage(chosen_);
}

Translations::~Translations()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

bool Translations::choose(const QString &code)
{
    if (!isKnown(code))
        return false;
    if (code == chosen_)
        return true;
    auto next = std::make_unique<QTranslator>();
    if (code != u"en" && !next->load(QStringLiteral(":/i18n/rallymark_%1.qm").arg(code)))
        return false;
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    if (code != u"en") {
        QCoreApplication::installTranslator(next.get());
        translator_ = std::move(next);
    }
    chosen_ = code;
    engine_.setUiLanguage(code);
    engine_.retranslate();
    return true;
}
