#pragma once

// Workbooks written and read by Debian's Python spreadsheet libraries
// (openpyxl for .xlsx, xlwt for .xls), so that what the program writes or
// reads is judged by a reader and a writer that are not its own.

#include "datastore/LegacyFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QStringList>

namespace Workbooks {

// One sheet: its title and its rows, every cell as text. A cell that holds
// anything but text reads as "<not text>", an empty cell as "".
using Sheet = QPair<QString, QList<QStringList>>;

inline bool runPython(const QString &script, const QStringList &arguments, QString *output)
{
    return LegacyFixtures::run(
        LegacyFixtures::python(), QStringList{QStringLiteral("-c"), script} + arguments,
        QStringLiteral("."), output, 60000, LegacyFixtures::pythonEnvironment());
}

// The sheets of an .xlsx as openpyxl reads them, in workbook order; empty
// with the reason in *why when it cannot read the file.
inline QList<Sheet> read(const QString &path, QString *why)
{
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "def text(c):\n"
        "    return '' if c is None else (c if isinstance(c, str) else '<not text>')\n"
        "out = [[ws.title, [[text(c) for c in row] for row in ws.iter_rows(values_only=True)]]\n"
        "       for ws in wb.worksheets]\n"
        "open(sys.argv[2], 'w', encoding='utf-8').write(json.dumps(out))\n");
    const QString jsonPath = path + QStringLiteral(".json");
    QList<Sheet> sheets;
    if (!runPython(script, {path, jsonPath}, why))
        return sheets;
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no output from openpyxl");
        return sheets;
    }
    const QJsonArray all = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    file.remove();
    for (const QJsonValue &sheet : all) {
        QList<QStringList> rows;
        for (const QJsonValue &row : sheet.toArray().at(1).toArray()) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells << cell.toString();
            rows << cells;
        }
        sheets << Sheet(sheet.toArray().at(0).toString(), rows);
    }
    return sheets;
}

// Writes a workbook of sheets (title, rows of texts) with openpyxl (.xlsx) or
// xlwt (.xls), chosen by the path's suffix.
inline bool write(const QString &path, const QList<Sheet> &sheets, QString *why)
{
    QJsonArray all;
    for (const Sheet &sheet : sheets) {
        QJsonArray rows;
        for (const QStringList &row : sheet.second)
            rows.append(QJsonArray::fromStringList(row));
        all.append(QJsonArray{sheet.first, rows});
    }
    const QString script = QStringLiteral("import json, sys\n"
                                          "sheets = json.loads(sys.argv[2])\n"
                                          "if sys.argv[1].endswith('.xls'):\n"
                                          "    import xlwt\n"
                                          "    wb = xlwt.Workbook()\n"
                                          "    for title, rows in sheets:\n"
                                          "        ws = wb.add_sheet(title)\n"
                                          "        for r, row in enumerate(rows):\n"
                                          "            for c, value in enumerate(row):\n"
                                          "                ws.write(r, c, value)\n"
                                          "else:\n"
                                          "    import openpyxl\n"
                                          "    wb = openpyxl.Workbook()\n"
                                          "    wb.remove(wb.active)\n"
                                          "    for title, rows in sheets:\n"
                                          "        ws = wb.create_sheet(title)\n"
                                          "        for row in rows:\n"
                                          "            ws.append(row)\n"
                                          "wb.save(sys.argv[1])\n");
    return runPython(
        script, {path, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))}, why);
}

} // namespace Workbooks
