#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A volleyball score keeper for the scorer at the side of the court."));
    parser.addHelpOption();
    parser.addVersionOption();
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
}

void CommandLine::check(const QGuiApplication &application)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
}
