#!/usr/bin/env python3
"""Writes the workbooks of the damaged-workbook tests with Debian's openpyxl:
good.xlsx holds the sheet "Rows" (header 姓名, 金额, 多余 and 3,000 data rows);
flipped.xlsx is good.xlsx with 16 bytes of its compressed sheet flipped;
broken.xlsx has "<<<broken" written before row 1,500 of its sheet;
bomb.xlsx has a cell whose text inflates to 70 MB (a few kB in the archive);
beside.xlsx and unmatched.xlsx hold 3 data rows and one stray cell in the
sheet's last row, beside the table (Z) or in the unmatched column 多余 (C);
text.xlsx is a text file and cut.xlsx the first half of good.xlsx.
Usage: make_damaged_workbooks.py OUTDIR"""
import os
import sys
import zipfile

import openpyxl

SHEET = "xl/worksheets/sheet1.xml"


def write_rows(path, rows, stray=None):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Rows"
    ws.append(["姓名", "金额", "多余"])
    for row in range(1, rows + 1):
        ws.append(["n%d" % row, str(row), None])
    if stray:
        ws[stray] = "stray"
    wb.save(path)


def rewrite_sheet(source, target, change):
    with zipfile.ZipFile(source) as old, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as new:
        for item in old.infolist():
            data = old.read(item.filename)
            new.writestr(item, change(data) if item.filename == SHEET else data)


def flip_sheet_bytes(source, target):
    data = bytearray(open(source, "rb").read())
    with zipfile.ZipFile(source) as book:
        info = book.getinfo(SHEET)
    start = info.header_offset
    name_length = int.from_bytes(data[start + 26:start + 28], "little")
    extra_length = int.from_bytes(data[start + 28:start + 30], "little")
    middle = start + 30 + name_length + extra_length + info.compress_size // 2
    for at in range(middle, middle + 16):
        data[at] ^= 0xFF
    open(target, "wb").write(bytes(data))


def main(folder):
    good = os.path.join(folder, "good.xlsx")
    write_rows(good, 3000)
    flip_sheet_bytes(good, os.path.join(folder, "flipped.xlsx"))
    rewrite_sheet(good, os.path.join(folder, "broken.xlsx"),
                  lambda xml: xml.replace(b'<row r="1500"', b'<<<broken<row r="1500"'))
    bomb = b'<row r="3"><c r="A3" t="inlineStr"><is><t>' + b"a" * (70 << 20) + b"</t></is></c></row>"
    rewrite_sheet(good, os.path.join(folder, "bomb.xlsx"),
                  lambda xml: xml.replace(b'<row r="3"', bomb + b'<row r="4"', 1))
    write_rows(os.path.join(folder, "beside.xlsx"), 3, "Z1048576")
    write_rows(os.path.join(folder, "unmatched.xlsx"), 3, "C1048576")
    open(os.path.join(folder, "text.xlsx"), "w").write("name,amount\nn1,1\n")
    whole = open(good, "rb").read()
    open(os.path.join(folder, "cut.xlsx"), "wb").write(whole[:len(whole) // 2])


if __name__ == "__main__":
    main(sys.argv[1])
