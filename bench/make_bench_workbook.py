#!/usr/bin/env python3
"""Writes the benchmark workbook: a header row and ROWS rows of 12 columns of mixed
texts, whole numbers, decimals and dates. Usage: make_bench_workbook.py OUT.xlsx [ROWS]"""
import datetime
import sys

import openpyxl


def main():
    out = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Data")
    ws.append(["Name", "Account", "Amount", "Rate", "Date", "City",
               "Memo", "Count", "Code", "Bank", "Total", "Note"])
    start = datetime.date(2020, 1, 1)
    for i in range(rows):
        ws.append([
            "Client %d" % i, 6222000000000 + i, i * 3, i / 7.0,
            start + datetime.timedelta(days=i % 3000), "City %d" % (i % 97),
            "memo text for row %d" % i, i % 1000, "C%05d" % (i % 100000),
            "Bank of %d" % (i % 13), i * 1.25, "",
        ])
    wb.save(out)


if __name__ == "__main__":
    main()
