// The test process's resident memory in bytes, or -1 where it cannot be read:
// on Linux from /proc, on Windows its working set.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

inline qint64 residentBytes()
{
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        return -1;
    }
    return qint64(counters.WorkingSetSize);
}
#else
#include <QFile>

#include <unistd.h>

inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}
#endif
