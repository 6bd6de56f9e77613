#include "app/CommandLine.h"

#include "scoresheet/ScoresheetVerify.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A volleyball score keeper for the scorer at the side of the court."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("verify"),
                      QStringLiteral("Checks that an exported scoresheet is the sealed record it "
                                     "says it is, and answers as JSON."),
                      QStringLiteral("FILE.json")});
}

// The verdict on its own line; the exit status 0 only for a sheet that holds.
[[noreturn]] void answerVerify(const QString &path)
{
    const SheetVerdict verdict = verifyScoresheetFile(path);
    std::fputs(
        QJsonDocument(verdict.json()).toJson(QJsonDocument::Compact).append('\n').constData(),
        stdout);
    std::fflush(stdout);
    std::exit(verdict.ok ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

void CommandLine::answerVersionOrHelp(int argc, char **argv)
{
    // A core application of its own, gone before the real one is built, so the answers name the
    // program as it was called.
    int count = argc;
    const QCoreApplication probe(count, argv);
    QCommandLineParser parser;
    describe(parser);
    // Unknown options are Qt's own here; they are judged after the application has taken them.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("verify")))
        answerVerify(parser.value(QStringLiteral("verify")));
}

void CommandLine::check(const QGuiApplication &application)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
}
