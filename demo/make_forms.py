#!/usr/bin/env python3
"""Writes demo/forms.sql: the layouts of the demo reports database ("FORMS.MDB").

Layouts: 3 the budget summary (the budget header variables and one line per top-level account of
the active budget), 22 the locations list of "Production Lists", 24 and 25 the duty lists
(ungrouped, and grouped by name or source), 40 the breakdown elements by category, 60 a strip
layout of the production board. Positions are twips on letter paper; a strip layout's run along
the strip from its foot (LEFT, X) and across it (TOP, Y). Run:  python3 demo/make_forms.py >
demo/forms.sql
"""

ARIAL = "Arial"
GREY = 0xE6E6E6
LEFT_EDGE, RIGHT_EDGE = 720, 11520
WIDTH = RIGHT_EDGE - LEFT_EDGE

# Alignments of a block: 0 left, 1 right, 2 centred.
LEFT, RIGHT, CENTRED = 0, 1, 2
# Page styles: 0 every page, 1 first page only, 2 continuation pages only.
EVERY, FIRST, CONTINUED = 0, 1, 2

rows = []


def item(layout, itemtype, **k):
    row = {"ID": layout, "ITEMTYPE": itemtype, "LAYOUT": 1, "PAGESTYLE": k.pop("style", FIRST),
           "PAGE2ADJUST": k.pop("adjust", 0), "DETAILGROUP": k.pop("group", 0),
           "FONTNAME": ARIAL, "FONTSIZE": k.pop("size", 10), "FONTBOLD": -1 if k.pop("bold", False)
           else 0, "FONTITALIC": -1 if k.pop("italic", False) else 0, "FORECOLOR": 0,
           "SEQ_NUM": k.pop("seq", 0)}
    row.update(k)
    rows.append(row)


def text(layout, words, left, top, width, height=300, **k):
    item(layout, 1, TEXT=words, LEFT=left, TOP=top, WIDTH=width, HEIGHT=height,
         ALIGNMENT=k.pop("align", LEFT), **k)


def field(layout, source, datafield, left, top, width, height=300, **k):
    item(layout, 3, DATASOURCE=source, DATAFIELD=datafield, ITEMNAME=k.pop("name", ""),
         LEFT=left, TOP=top, WIDTH=width, HEIGHT=height, ALIGNMENT=k.pop("align", LEFT),
         VALIGNMENT=k.pop("VALIGNMENT", 0), **k)


def box(layout, left, top, width, height, fill=GREY, **k):
    item(layout, 2, LEFT=left, TOP=top, WIDTH=width, HEIGHT=height, DRAWWIDTH=k.pop("pen", 10),
         DRAWSTYLE=0, FILLCOLOR=fill if fill is not None else 0xFFFFFF,
         FILLSTYLE=0 if fill is not None else 1, **k)


def line(layout, x1, y1, x2, y2, **k):
    item(layout, 4, X1=x1, Y1=y1, X2=x2, Y2=y2, DRAWWIDTH=k.pop("pen", 10), DRAWSTYLE=0, **k)


def page_head(layout, title, subtitle_source=None, subtitle_field=""):
    """Title block on the first page, a short heading on continuation pages, the page number on
    every page."""
    text(layout, title, LEFT_EDGE, 720, WIDTH, 400, size=16, bold=True, align=CENTRED)
    field(layout, "0SYS:3", "", LEFT_EDGE, 1150, WIDTH, size=12, bold=True, align=CENTRED)
    if subtitle_source:
        field(layout, subtitle_source, subtitle_field, LEFT_EDGE, 1450, WIDTH, size=11,
              align=CENTRED)
    text(layout, title + " (continued)", LEFT_EDGE, 720, 7000, style=CONTINUED, size=10,
         bold=True)
    text(layout, "Page", 9800, 720, 700, style=EVERY, size=9, align=RIGHT)
    field(layout, "0SYS:14", "", 10560, 720, 960, style=EVERY, size=9)


def column_band(layout, top, headings, adjust):
    """A grey band with the column headings, on every page (moved up on continuation pages)."""
    box(layout, LEFT_EDGE, top, WIDTH, 300, style=EVERY, adjust=adjust)
    for words, left in headings:
        text(layout, words, left, top + 50, 3000, 250, style=EVERY, adjust=adjust, size=9,
             bold=True)


toc = []
queries = {}

# --- 3: budget summary ----------------------------------------------------------------------------
# Items without a data source are read by name: the budget layouts print the budget variables.
L = 3
toc.append((L, "Budget Summary", 240, 60))
text(L, "Budget Summary", LEFT_EDGE, 720, WIDTH, 400, size=16, bold=True, align=CENTRED)
field(L, "", "", LEFT_EDGE, 1150, WIDTH, name="P2HD", size=11, align=CENTRED)
text(L, "Budget Summary (continued)", LEFT_EDGE, 720, 7000, style=CONTINUED, size=10, bold=True)
text(L, "Page", 9800, 720, 700, style=EVERY, size=9, align=RIGHT)
field(L, "0SYS:14", "", 10560, 720, 960, style=EVERY, size=9)
for words, left in (("Shooting days:", 800), ("Total days:", 3400), ("Finish date:", 6000)):
    text(L, words, left, 1550, 1400, size=9, bold=True)
for name, left in (("SD", 2200), ("TTL", 4800), ("FD", 7400)):
    field(L, "", "", left, 1550, 2500, name=name, size=9)
column_band(L, 1950, [("Acct #", 800), ("Description", 2000)], -900)
field(L, "", "", 8800, 2000, 2640, name="TH2", style=EVERY, adjust=-900, size=9, bold=True,
      align=RIGHT)
line(L, LEFT_EDGE, 2250, RIGHT_EDGE, 2250, style=EVERY, adjust=-900)
field(L, "0SQL:3", "ACCOUNT", 800, 2400, 1100, group=1, adjust=-900)
field(L, "0SQL:3", "DESC", 2000, 2400, 6000, group=1, adjust=-900)
field(L, "0SQL:3", "AMOUNT", 8800, 2400, 2640, group=1, adjust=-900, align=RIGHT)
queries[3] = ("SELECT ACCOUNT, [DESC], Format(TOTALWF, \"#,##0.00\") AS AMOUNT FROM BUD WHERE "
              "PARENTKEY = 0 AND BUDGETID IN (SELECT XREFNUM FROM DATA WHERE KEY = "
              "\"BUDGETNAME\" AND DATA5 = \"Y\") AND BUDKEY NOT IN (SELECT BUDKEY FROM BUDCAT "
              "WHERE CATKEY IN (SELECT CATKEY FROM BUDCATDESC WHERE SUPPRESS <> 0)) "
              "ORDER BY SEQ_NUM")

# --- 22: locations list --------------------------------------------------------------------------
L = 22
toc.append((L, "Locations List", 240, 240))
page_head(L, "Locations List")
text(L, "Production No.", LEFT_EDGE, 1500, 1500, size=9)
field(L, "0SYS:1", "", 2250, 1500, 2500, size=9)
field(L, "0SYS:15", "", 8000, 1500, 3520, size=9, align=RIGHT)
column_band(L, 1900, [("Location", 800), ("Address", 4300), ("Sets", 8300)], -850)
line(L, LEFT_EDGE, 2200, RIGHT_EDGE, 2200, style=EVERY, adjust=-850)
field(L, "0SQL:22", "NAME", 800, 2350, 3400, name="LOCATION", group=1, bold=True, adjust=-850)
field(L, "0SQL:22", "$ADDRESS", 4300, 2350, 3800, name="ADDRESS", group=1, adjust=-850)
field(L, "0SQL:23", "DESCRIPT", 8300, 2350, 3200, name="SETS", group=1, size=9, adjust=-850)
queries[22] = "SELECT * FROM Locations ORDER BY NAME"
queries[23] = "SELECT * FROM SUBLOCS WHERE LOCATIONID = @LOCATIONID ORDER BY DESCRIPT"

# --- 24 and 25: duty lists -------------------------------------------------------------------------
for L, title, grouped in ((24, "Duty List", False), (25, "Duty List by Name/Source", True)):
    toc.append((L, title, 240, 120))
    page_head(L, title, "0NRV:", "dateHeading")
    if grouped:
        field(L, "0NRV:", "personNameHeading", LEFT_EDGE, 1750, WIDTH, size=12, bold=True,
              align=CENTRED)
        text(L, "for", LEFT_EDGE, 720, 500, style=CONTINUED, size=10)
        field(L, "0NRV:", "personNameHeading", 7800, 720, 1900, style=CONTINUED, size=10,
              bold=True)
        heads = [("Element", 800), ("Category", 4300), ("First Needed", 7000)]
    else:
        heads = [("Element", 800), ("First Needed", 4300), ("Responsible", 8000)]
    column_band(L, 2100, heads, -1050)
    field(L, "0APP:1", "DESCRIPT", 800, 2550, 3400, name="ELEMENT", group=1, bold=True,
          adjust=-1050)
    if grouped:
        field(L, "0SQL:25", "DESCRIPT", 4300, 2550, 2600, name="CATEGORY", group=1,
              adjust=-1050)
        field(L, "0APP:1", "$ATTRIBUTEFIRSTSETCALL", 7000, 2550, 4500, name="FIRSTCALL",
              group=1, size=9, adjust=-1050)
    else:
        field(L, "0APP:1", "$ATTRIBUTEFIRSTSETCALL", 4300, 2550, 3600, name="FIRSTCALL",
              group=1, size=9, adjust=-1050)
        field(L, "0SQL:24", "$BUILDNAMEFORWARD", 8000, 2550, 3500, name="RESPONSIBLE",
              group=1, adjust=-1050)
queries[24] = ("SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS "
               "WHERE ATTRIBUTE = @ATTRIBUTE ) ORDER BY LASTNAME, FIRSTNAME")
queries[25] = "SELECT DESCRIPT FROM CATEGORIES WHERE CATEGORY = @CATEGORY"

# --- 40: breakdown elements by category -----------------------------------------------------------
L = 40
toc.append((L, "Breakdown Elements by Category", 240, 120))
page_head(L, "Breakdown Elements by Category")
field(L, "0SYS:2", "", LEFT_EDGE, 1450, 5000, size=9)
field(L, "0SYS:5", "", 6520, 1450, 5000, size=9, align=RIGHT)
field(L, "0NRV:", "'Confidential'", LEFT_EDGE, 14900, WIDTH, style=EVERY, size=8, italic=True,
      align=CENTRED)
line(L, LEFT_EDGE, 14850, RIGHT_EDGE, 14850, style=EVERY, pen=5)
box(L, LEFT_EDGE - 60, 1800, WIDTH + 120, 12900, fill=None, pen=15)
box(L, LEFT_EDGE - 60, 980, WIDTH + 120, 13720, fill=None, pen=15, style=CONTINUED)
column_band(L, 1900, [("Element", 800), ("Cast No.", 4800), ("Linked People", 6300)], -850)
field(L, "0SQL:40", "DESCRIPT", 800, 2300, 3900, name="ELEMENT", group=1,
      BREAK1FIELD="CATNAME", BREAK1TITLE="Category:", adjust=-850)
field(L, "0SQL:40", "(CASTNUM)", 4800, 2300, 1200, name="CASTNO", group=1, adjust=-850)
field(L, "0SQL:41", "$BUILDNAMEFORWARD\r\n(EMAIL)", 6300, 2300, 5200, name="PEOPLE", group=1,
      size=9, adjust=-850)
queries[40] = ("SELECT ATTRIBUTES.*, CATEGORIES.DESCRIPT AS CATNAME, IIf(CATEGORIES.DESCRIPT = "
               "\"Cast\", ATTRIBUTES.SEQ_NUM, Null) AS CASTNUM FROM ATTRIBUTES INNER JOIN "
               "CATEGORIES ON ATTRIBUTES.CATEGORY = CATEGORIES.CATEGORY "
               "ORDER BY CATEGORIES.CATEGORY, ATTRIBUTES.DESCRIPT")
queries[41] = ("SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS "
               "WHERE ATTRIBUTE = @ATTRIBUTE ) ORDER BY LASTNAME, FIRSTNAME")

# --- 60: strip layout "Cast and Set", a third of an inch wide ------------------------------------
L = 60
toc.append((L, "Strip Layout: Cast and Set", 0, 0))
STRIP = 480
WHITE = 0xFFFFFF


def strip_field(datafield, left, top, width, height, **k):
    field(L, "", datafield, left, top, width, height, name=k.pop("name", datafield),
          OBJWIDTH=STRIP, size=k.pop("size", 7), **k)


box(L, 9250, 20, 1150, STRIP - 40, fill=WHITE, pen=5, ITEMNAME="BACK", OBJWIDTH=STRIP)
strip_field("SCENE", 9300, 0, 1050, 160, bold=True, HEADING="Scene", SEPLINEAFTER=0)
strip_field("DAY_NITE", 9300, 160, 500, 160, name="DN")
strip_field("INT_EXT", 9800, 160, 500, 160, name="IE")
strip_field("PAGES", 9300, 320, 1050, 160, name="LENGTH")
strip_field("SET", 6000, 0, 3200, STRIP, bold=True, HEADING="Set", SEPLINEAFTER=-1)
strip_field("LOCATION", 4300, 0, 1600, 320, HEADING="Location")
strip_field("CITY", 4300, 320, 1600, 160, italic=True)
strip_field("ELEMENTS", 2300, 0, 1900, STRIP, name="ECAST", CATEGORY=1, DISPLAYMODE=0,
            DISPLAYPREFIX="Cast ", HEADING="Cast", SEPLINEAFTER=-1)
strip_field("STORYDAY", 100, 0, 2100, 160, DISPLAYPREFIX="Story day ", HEADING="Synopsis")
strip_field("SYNOPSIS", 100, 160, 2100, 320, italic=True)
line(L, 4250, 0, 4250, STRIP, pen=5, ITEMNAME="RULE", OBJWIDTH=STRIP)
strip_field("SEPARATOR", 100, 0, 10300, STRIP, name="SEP", bold=True, size=8, align=CENTRED,
            VALIGNMENT=2, FORECOLOR=WHITE, SPLITSTRIPSEP=-1)


def lit(v):
    if isinstance(v, str):
        return "'" + v.replace("'", "''").replace("\r\n", "' || char(13, 10) || '") + "'"
    return str(v)


def main():
    out = ["-- The demo reports database: layouts 3 (budget summary), 22 (locations list), 24 and 25",
           "-- (duty lists), 40 (breakdown elements by category) and the strip layout 60, their TOC",
           "-- rows and the stored queries of their detail bodies. Written by demo/make_forms.py.",
           "BEGIN;"]
    for r in rows:
        cols = list(r)
        quoted = ", ".join('"' + c + '"' if c in ("TEXT", "LEFT", "TOP") else c for c in cols)
        out.append(f"INSERT INTO FORMS ({quoted}) VALUES ({', '.join(lit(r[c]) for c in cols)});")
    for layout, name, spacing, detail in toc:
        out.append(f"INSERT INTO TOC (ID, NAME, LINESPACING, DETAILSPACING) VALUES "
                   f"({layout}, {lit(name)}, {spacing}, {detail});")
    for qid, q in sorted(queries.items()):
        for seq, at in enumerate(range(0, len(q), 200), start=1):
            out.append(f"INSERT INTO USTRINGS (TYPE, ID, SEQ_NUM, \"TEXT\") VALUES "
                       f"(0, {qid}, {seq}, {lit(q[at:at + 200])});")
    out.append("COMMIT;")
    print("\n".join(out))


main()
