#!/usr/bin/env python3
"""Reads a workbook or a CSV file the way a test needs it, and prints it as JSON.

read_tables.py FILE.xlsx   {"sheets": [{"name", "rows": [[cell, ...]], "frozen": [rows, cols],
                            "shaded": [[row, col], ...]}]}: numbers as numbers, texts as texts,
                            empty cells as null; dates and times stay the numbers they are stored
                            as, with "dates": [[row, col], ...] naming the cells shown as dates.
read_tables.py FILE.csv    {"rows": [[field, ...]]} as Python's csv module reads it.

The workbook is read with zipfile and the XML parser only: its sheets, their cells, shared or
inline strings, the styles' number formats and fills, and the frozen panes.
"""
import csv
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "rel": "http://schemas.openxmlformats.org/package/2006/relationships"}


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1, int(ref[len(letters):]) - 1


def text_of(node):
    return "".join(t.text or "" for t in node.iter("{%s}t" % NS["m"]))


def read_xlsx(path):
    z = zipfile.ZipFile(path)
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        root = ET.fromstring(z.read("xl/sharedStrings.xml"))
        shared = [text_of(si) for si in root.findall("m:si", NS)]
    styles = ET.fromstring(z.read("xl/styles.xml"))
    formats = {int(f.get("numFmtId")): f.get("formatCode")
               for f in styles.findall("m:numFmts/m:numFmt", NS)}
    fills = styles.findall("m:fills/m:fill", NS)
    solid = [f.find("m:patternFill", NS) is not None and
             f.find("m:patternFill", NS).get("patternType") == "solid" for f in fills]
    xfs = styles.findall("m:cellXfs/m:xf", NS)
    date_style = []
    shaded_style = []
    for xf in xfs:
        code = formats.get(int(xf.get("numFmtId", "0")), "")
        date_style.append("yy" in code or "h:mm" in code)
        shaded_style.append(solid[int(xf.get("fillId", "0"))])
    rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
    targets = {r.get("Id"): r.get("Target") for r in rels.findall("rel:Relationship", NS)}
    workbook = ET.fromstring(z.read("xl/workbook.xml"))
    sheets = []
    for sheet in workbook.findall("m:sheets/m:sheet", NS):
        target = targets[sheet.get("{%s}id" % NS["r"])]
        root = ET.fromstring(z.read("xl/" + target.lstrip("/").replace("xl/", "", 1)))
        rows, dates, shaded = [], [], []
        for c in root.iter("{%s}c" % NS["m"]):
            col, row = column_index(c.get("r"))
            while len(rows) <= row:
                rows.append([])
            while len(rows[row]) <= col:
                rows[row].append(None)
            kind, style = c.get("t"), int(c.get("s", "0"))
            value = c.find("m:v", NS)
            if kind == "s":
                rows[row][col] = shared[int(value.text)]
            elif kind in ("inlineStr", "str"):
                rows[row][col] = text_of(c)
            elif value is not None:
                rows[row][col] = float(value.text)
            if date_style[style]:
                dates.append([row, col])
            if shaded_style[style]:
                shaded.append([row, col])
        pane = root.find("m:sheetViews/m:sheetView/m:pane", NS)
        frozen = [0, 0]
        if pane is not None and pane.get("state") == "frozen":
            frozen = [int(float(pane.get("ySplit", "0"))), int(float(pane.get("xSplit", "0")))]
        sheets.append({"name": sheet.get("name"), "rows": rows, "frozen": frozen,
                       "dates": dates, "shaded": shaded})
    return {"sheets": sheets}


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return {"rows": list(csv.reader(f, strict=True))}


if __name__ == "__main__":
    path = sys.argv[1]
    result = read_csv(path) if path.lower().endswith(".csv") else read_xlsx(path)
    json.dump(result, sys.stdout, ensure_ascii=False)
