#!/usr/bin/env python3
"""Writes the workbooks the legacy-source tests read, with outside writers only:
openpyxl (.xlsx, inline texts), xlsxwriter (.xlsx, shared texts, 1904 dates) and xlwt (.xls),
plus damaged copies made by rewriting single archive members, and FUZZ_COUNT sound
archives whose XML parts are mutated at random (fixed seed), so that the reader's XML
handling, not only its archive handling, meets damaged input.
Usage: make_legacy_fixtures.py OUTDIR"""
import datetime
import os
import random
import sys
import zipfile

import openpyxl
import xlsxwriter
import xlwt

HEADER = ["name", "amount", "when", "flag"]
ROWS = [
    ["Alpha", 3, datetime.date(2024, 3, 5), True],
    ["贝塔 客户", 3.5, datetime.datetime(2024, 3, 5, 10, 20, 30), False],
    None,  # a blank row inside the data
    ["  spaced  ", -12345678901234, datetime.date(1900, 1, 1), None],
    ["", 0.1 + 0.2, None, None],
]


def write_openpyxl(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Data"
    ws.append(HEADER + [None, "extra"])  # a blank header cell
    for row in ROWS:
        ws.append(row if row else [])
    ws["A9"] = None  # nothing after the last data row
    second = wb.create_sheet(" Second")
    second["C3"] = "code"
    second["D3"] = "value"
    second["C4"] = "X1"
    second["D4"] = 7
    second["E5"] = "outside the header"
    wb.create_sheet("Empty")
    wb.save(path)


def write_xlsxwriter(path):
    wb = xlsxwriter.Workbook(path, {"date_1904": True})
    ws = wb.add_worksheet("Shared")
    bold = wb.add_format({"bold": True})
    date = wb.add_format({"num_format": "yyyy/mm/dd"})
    time = wb.add_format({"num_format": "hh:mm"})
    ws.write_row(0, 0, ["text", "rich", "date", "time", "formula"])
    ws.write_string(1, 0, "same")
    ws.write_rich_string(1, 1, "ri", bold, "ch", " text")
    ws.write_datetime(1, 2, datetime.datetime(2023, 12, 31), date)
    ws.write_datetime(1, 3, datetime.datetime(1904, 1, 1, 14, 30), time)
    ws.write_formula(1, 4, '="a"&"b"', None, "ab")
    ws.write_string(2, 0, "same")
    ws.write_string(2, 1, "line\r\nbreak")
    ws.write_number(2, 2, 1)
    ws.write_boolean(2, 3, True)
    ws.write_number(2, 4, 1e20)
    wb.close()


def write_xlwt(path):
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Data")
    date = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    stamp = xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS")
    for c, name in enumerate(HEADER):
        ws.write(0, c, name)
    ws.write(0, 5, "extra")
    for r, row in enumerate(ROWS, start=1):
        for c, value in enumerate(row or []):
            if value is None:
                continue
            if isinstance(value, datetime.datetime):
                ws.write(r, c, value, stamp)
            elif isinstance(value, datetime.date):
                ws.write(r, c, value, date)
            else:
                ws.write(r, c, value)
    wb.add_sheet(" Second").write(2, 2, "code")
    wb.add_sheet("Empty")
    wb.save(path)


def rewrite_member(source, target, member, transform):
    with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = zin.read(item.filename)
            if item.filename == member:
                data = transform(data)
                if data is None:
                    continue
            zout.writestr(item, data)


def write_damaged(plain, shared, out):
    sheet = "xl/worksheets/sheet1.xml"
    rewrite_member(plain, os.path.join(out, "broken-xml.xlsx"), sheet,
                   lambda d: d[: len(d) // 2])
    rewrite_member(plain, os.path.join(out, "no-sheet.xlsx"), sheet, lambda d: None)
    rewrite_member(plain, os.path.join(out, "bad-row.xlsx"), sheet,
                   lambda d: d.replace(b'r="2"', b'r="2000000"', 1))
    rewrite_member(shared, os.path.join(out, "bad-shared.xlsx"), "xl/sharedStrings.xml",
                   lambda d: d[: d.index(b"<si>")] + b"</sst>")
    rewrite_member(plain, os.path.join(out, "bad-workbook.xlsx"), "xl/workbook.xml",
                   lambda d: d.replace(b"<sheets>", b"<sheets><<"))


SHEET_HEAD = (b'<?xml version="1.0" encoding="UTF-8"?>'
              b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">')
MIB = 1024 * 1024


def inline_cell(ref, text):
    return b'<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, text)


def write_minimal(path, sheets, shared=None):
    """A workbook of only the parts a reader needs; each sheet (name, chunks) and the
    shared texts are written chunk by chunk, so that parts of hundreds of megabytes
    never sit in memory whole."""
    rels = [b'<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/'
            b'officeDocument/2006/relationships/worksheet" Target="worksheets/sheet%d.xml"/>'
            % (n, n) for n in range(1, len(sheets) + 1)]
    if shared is not None:
        rels.append(b'<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/'
                    b'officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zf:
        zf.writestr("_rels/.rels",
                    b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                    b'relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats'
                    b'.org/officeDocument/2006/relationships/officeDocument" '
                    b'Target="xl/workbook.xml"/></Relationships>')
        zf.writestr("xl/_rels/workbook.xml.rels",
                    b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                    b'relationships">' + b"".join(rels) + b"</Relationships>")
        zf.writestr("xl/workbook.xml",
                    b'<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
                    b' xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/'
                    b'relationships"><sheets>' +
                    b"".join(b'<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (name, n, n)
                             for n, (name, _) in enumerate(sheets, start=1)) +
                    b"</sheets></workbook>")
        for n, (_, chunks) in enumerate(sheets, start=1):
            with zf.open("xl/worksheets/sheet%d.xml" % n, "w", force_zip64=True) as part:
                for chunk in chunks:
                    part.write(chunk)
        if shared is not None:
            with zf.open("xl/sharedStrings.xml", "w", force_zip64=True) as part:
                for chunk in shared:
                    part.write(chunk)


def rows_sheet(*middle, head=b""):
    yield SHEET_HEAD + head + b"<sheetData>"
    for chunk in middle:
        yield chunk
    yield b"</sheetData></worksheet>"


def blanks(count):
    for _ in range(count // MIB):
        yield b" " * MIB


def write_large(out):
    """Small archives that inflate to huge parts, each aimed at one way a reader can stall
    or run out of memory."""
    header = b'<row r="1">' + inline_cell(b"A1", b"name") + b"</row>"
    # 64 MiB of blanks between two rows.
    write_minimal(os.path.join(out, "blanks.xlsx"), [(b"Blanks", rows_sheet(
        header, *blanks(64 * MIB), b'<row r="2">' + inline_cell(b"A2", b"last") + b"</row>"))])
    # One cell, and one comment before the rows, larger than a part may hold unended.
    write_minimal(os.path.join(out, "huge-cell.xlsx"), [(b"Cell", rows_sheet(
        header, b'<row r="2"><c r="A2" t="inlineStr"><is><t>', *blanks(65 * MIB),
        b"</t></is></c></row>"))])
    write_minimal(os.path.join(out, "huge-comment.xlsx"), [(b"Comment", rows_sheet(
        header, head=b"".join([b"<!--"] + list(blanks(65 * MIB)) + [b"-->"])))])
    # Shared texts of more characters than any real workbook holds.
    write_minimal(os.path.join(out, "shared-too-large.xlsx"), [(b"Shared", rows_sheet(header))],
                  [b'<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/'
                   b'spreadsheetml/2006/main">'] +
                  [b"<si><t>" + b"a" * (45 * MIB) + b"</t></si>" for _ in range(3)] + [b"</sst>"])
    # A recorded span of the whole sheet with header cells in the first and the last column
    # and a value in the last row; the second sheet's header spans 255 columns.
    bomb_head = b'<dimension ref="A1:XFD1048576"/>'
    last_row = b'<row r="1048576">' + inline_cell(b"A1048576", b"v") + b"</row>"
    write_minimal(os.path.join(out, "dimension-bomb.xlsx"), [
        (b"Bomb", rows_sheet(b'<row r="1">' + inline_cell(b"A1", b"name") +
                             inline_cell(b"XFD1", b"last") + b"</row>", last_row,
                             head=bomb_head)),
        (b"Wide", rows_sheet(b'<row r="1">' + inline_cell(b"A1", b"first") +
                             inline_cell(b"IU1", b"last") + b"</row>", last_row,
                             head=bomb_head))])


FUZZ_COUNT = 150
FUZZ_PIECES = [b"<", b">", b"/>", b"</row>", b"<row r=\"0\">", b"<c r=\"XFE1\" t=\"s\"><v>99",
               b"<c r=\"A1048577\"><v>1</v></c>", b"<v>-1</v>", b"t=\"inlineStr\"", b"<is><t>",
               b"&#0;", b"&bogus;", b"\"", b"<sheet name=\"\" r:id=\"rId9\"/>", b"<si>",
               b"s=\"99999\"", b"numFmtId=\"14\"", b"\xff\xfe", b"<![CDATA[", b"<!DOCTYPE x>"]


def mutate(data, rng):
    """One to four random edits of an XML part: cut it short, drop or repeat a slice,
    overwrite bytes or splice in a fragment that the reader treats specially."""
    for _ in range(rng.randint(1, 4)):
        if not data:
            break
        at = rng.randrange(len(data))
        kind = rng.randrange(5)
        if kind == 0:
            data = data[:at]
        elif kind == 1:
            data = data[:at] + data[at + rng.randint(1, 64):]
        elif kind == 2:
            data = data[:at] + data[at:at + rng.randint(1, 200)] * rng.randint(2, 5) + data[at:]
        elif kind == 3:
            data = data[:at] + bytes(rng.randrange(256) for _ in range(rng.randint(1, 4))) + \
                data[at + 1:]
        else:
            data = data[:at] + rng.choice(FUZZ_PIECES) + data[at:]
    return data


def write_fuzzed(sources, out):
    rng = random.Random(20240305)
    for number in range(FUZZ_COUNT):
        source = sources[number % len(sources)]
        with zipfile.ZipFile(source) as zin:
            members = [m for m in zin.namelist() if m.endswith(".xml") or m.endswith(".rels")]
        member = rng.choice(members)
        rewrite_member(source, os.path.join(out, "fuzz-%03d.xlsx" % number), member,
                       lambda d: mutate(d, rng))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    plain = os.path.join(out, "plain.xlsx")
    shared = os.path.join(out, "shared.xlsx")
    write_openpyxl(plain)
    write_xlsxwriter(shared)
    write_xlwt(os.path.join(out, "plain.xls"))
    write_damaged(plain, shared, out)
    write_fuzzed([plain, shared], out)
    write_large(out)


if __name__ == "__main__":
    main()
