#!/usr/bin/python3
# Opens a workbook the way a spreadsheet program does (openpyxl reads every part: cells, column widths,
# page margins) and prints its sheets as JSON: [{"title": ..., "rows": [[cell, ...], ...]}, ...] with a
# cell null, a number or a text. A file the reader refuses ends the program with a non-zero status.
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = [list(row) for row in sheet.iter_rows(values_only=True)]
    # Column widths are part of what a reader must understand: they are read here.
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items()}
    sheets.append({"title": sheet.title, "rows": rows, "widths": widths})
json.dump(sheets, sys.stdout, ensure_ascii=False)
