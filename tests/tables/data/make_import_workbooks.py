#!/usr/bin/env python3
"""Writes the workbooks the batch import tests read, with Debian's packaged writers:
main.xlsx (openpyxl) and main.xls (xlwt) hold the same sheet "数据"; ranges.xlsx holds
sheets of 3, 6 and no data rows; other.xlsx holds one differently named sheet;
large.xlsx holds the sheet "Large" of 20,000 data rows.
Usage: make_import_workbooks.py OUTDIR"""
import datetime
import os
import sys

import openpyxl
import xlwt

HEADER = ["姓名", "金额", "日期", "备注", "多余"]
ROWS = [
    ["张三", 1234.5, datetime.date(2024, 3, 15), "首行", "甲"],
    ["李四", 100, datetime.date(2024, 3, 16), None, "乙"],
    ["王五", 0.1, None, "末行", None],
]


def write_main_xlsx(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "数据"
    ws.append(HEADER)
    for row in ROWS:
        ws.append(row)
    wb.save(path)


def write_main_xls(path):
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("数据")
    date = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for c, name in enumerate(HEADER):
        ws.write(0, c, name)
    for r, row in enumerate(ROWS, start=1):
        for c, value in enumerate(row):
            if value is None:
                continue
            if isinstance(value, datetime.date):
                ws.write(r, c, value, date)
            else:
                ws.write(r, c, value)
    wb.save(path)


def write_ranges(path):
    wb = openpyxl.Workbook()
    three = wb.active
    three.title = "Three"
    three.append(["姓名", "金额"])
    for i in range(1, 4):
        three.append(["r%d" % i, i])
    six = wb.create_sheet("Six")
    six.append(["姓名", "金额"])
    for i in range(1, 7):
        six.append(["r%d" % i, i])
    empty = wb.create_sheet("Empty")
    empty.append(["姓名", "金额"])
    wb.save(path)


def write_large(path, rows):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Large")
    ws.append(["姓名", "金额"])
    for i in range(1, rows + 1):
        ws.append(["n%d" % i, i])
    wb.save(path)


def write_other(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "另一"
    ws.append(["姓名"])
    ws.append(["新"])
    wb.save(path)


def main():
    out = sys.argv[1]
    write_main_xlsx(os.path.join(out, "main.xlsx"))
    write_main_xls(os.path.join(out, "main.xls"))
    write_ranges(os.path.join(out, "ranges.xlsx"))
    write_other(os.path.join(out, "other.xlsx"))
    write_large(os.path.join(out, "large.xlsx"), 20000)


if __name__ == "__main__":
    main()
