#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <string>

// Helpers shared by the benchmarks that run the program's widgets.
namespace BenchSupport {

// The process's peak resident memory in megabytes (VmHWM), 0 when unknown.
inline double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    for (const QString &line : text.split('\n')) {
        if (line.startsWith(QLatin1String("VmHWM:")))
            return line.mid(6).trimmed().section(' ', 0, 0).toDouble() / 1024.0;
    }
    return 0;
}

// One result: what was measured, the figure and its unit, on one line.
inline void report(const char *what, double figure, const char *unit)
{
    std::printf("%-52s %10.1f %s\n", what, figure, unit);
    std::fflush(stdout);
}

inline void fail(const char *what)
{
    std::fprintf(stderr, "benchmark failed: %s\n", what);
}

} // namespace BenchSupport

#endif // BENCHSUPPORT_H
