#include "PeakMemory.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

MappedMemory mappedMemoryOf(pid_t process)
{
    MappedMemory mapped;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(process));
    if (!smaps.open(QIODevice::ReadOnly))
        return mapped;
    QString mapping;
    // A file of /proc has no size: it is read to its end at once.
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && !fields[0].endsWith(':')) {
            // "start-end perms offset device inode [path]": a mapping begins.
            const QString path = fields.size() > 5 ? QString::fromLocal8Bit(fields[5]) : QString();
            mapping = path == u"[heap]"       ? path
                      : path.startsWith(u'/') ? QFileInfo(path).fileName()
                                              : QStringLiteral("[anon]");
        } else if (fields.size() >= 2 && fields[0] == "Rss:") {
            mapped[mapping] += fields[1].toLongLong();
        }
    }
    return mapped;
}

} // namespace

double peakMegabytesOf(const QString &program, const QStringList &arguments,
                       const QStringList &environment, double stopAfter, MappedMemory *mapped)
{
    std::vector<QByteArray> texts{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> variables;
    for (char **variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    for (const QString &variable : environment)
        variables.push_back(variable.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(stopAfter);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            if (mapped)
                *mapped = mappedMemoryOf(child);
            kill(child, SIGTERM);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
