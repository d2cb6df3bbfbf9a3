#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Reading printed PDF files back with poppler's tools.

// What a poppler tool prints for the arguments; fails the test when it cannot run.
inline QString runPoppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    const bool done = process.waitForFinished(60000);
    EXPECT_TRUE(done && process.exitCode() == 0)
        << tool.toStdString() << " " << arguments.join(' ').toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString &pdf)
{
    for (const QString &line : runPoppler("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The text of one page, numbered from 1.
inline QString pdfPageText(const QString &pdf, int page)
{
    return runPoppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}
