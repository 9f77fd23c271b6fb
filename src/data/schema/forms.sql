-- The reports database ("FORMS.MDB" in the user folder): stored report layouts and strip
-- layouts, one row per layout in TOC, and the stored query texts of their detail bodies.
-- Same conventions as the project database: yes/no columns hold -1/0, TEXT(n) has defined size n,
-- text compares without regard to case (the data layer's NOCASE, as in project.sql); SQL words
-- used as names are quoted.

-- One transaction: a file database then takes one sync, not one per statement.
BEGIN;

-- Layout items: texts, rectangles, data fields and lines of every layout (ID), placed in twips.
-- Rows of one layout are read ordered by DETAILGROUP, DATASOURCE, TOP, LEFT, ITEMNAME, SEQ_NUM.
--   ITEMTYPE   1 text, 2 rectangle, 3 data field, 4-6 line
--   PAGESTYLE  0 every page, 1 first page only, 2 continuation pages only
--   LAYOUT     orientation of the layout (1 portrait, 2 landscape), read from its first row
--   DATASOURCE "" or "X" (by item name), or "0SQL:n", "0APP:n", "0SYS:n", "0NRV:", "0INT:";
--              n is the ID of a stored query text (USTRINGS TYPE 0) or of a system value
--   DATAFIELD  field name, variable name or detail-column expression
--   CONTINUATION: the next row in order continues this row's TEXT
-- OBJWIDTH, SEPLINEAFTER, SPLITSTRIPSEP, SPLITSEPTYPE, CATEGORY, DISPLAYMODE, DISPLAYPREFIX and
-- HEADING serve strip layouts of the production board only.
CREATE TABLE FORMS (
  RECID INTEGER PRIMARY KEY,
  ID INTEGER,
  ITEMNAME TEXT(50) COLLATE NOCASE,
  SEQ_NUM INTEGER,
  LAYOUT INTEGER,
  ITEMTYPE INTEGER,
  PAGESTYLE INTEGER,
  PAGE2ADJUST INTEGER,
  DATASOURCE TEXT(50) COLLATE NOCASE,
  DATAFIELD TEXT(255) COLLATE NOCASE,
  DETAILGROUP INTEGER,
  BREAK1FIELD TEXT(50) COLLATE NOCASE,
  BREAK1TITLE TEXT(255) COLLATE NOCASE,
  LINKFIELD TEXT(50) COLLATE NOCASE,
  LINKMODE INTEGER,
  LINESPACING REAL,
  FONTNAME TEXT(50) COLLATE NOCASE,
  FONTSIZE REAL,
  FONTBOLD INTEGER DEFAULT 0,
  FONTITALIC INTEGER DEFAULT 0,
  FONTUNDERL INTEGER DEFAULT 0,
  FONTSTRIKE INTEGER DEFAULT 0,
  FORECOLOR INTEGER,
  "TEXT" TEXT(255) COLLATE NOCASE,
  CONTINUATION INTEGER DEFAULT 0,
  "LEFT" INTEGER,
  "TOP" INTEGER,
  WIDTH INTEGER,
  HEIGHT INTEGER,
  ALIGNMENT INTEGER,
  VALIGNMENT INTEGER,
  DRAWWIDTH INTEGER,
  DRAWSTYLE INTEGER,
  FILLCOLOR INTEGER,
  FILLSTYLE INTEGER,
  X1 INTEGER,
  Y1 INTEGER,
  X2 INTEGER,
  Y2 INTEGER,
  OBJWIDTH INTEGER,
  SEPLINEAFTER INTEGER DEFAULT 0,
  SPLITSTRIPSEP INTEGER DEFAULT 0,
  SPLITSEPTYPE INTEGER,
  CATEGORY INTEGER,
  DISPLAYMODE INTEGER,
  DISPLAYPREFIX TEXT(50) COLLATE NOCASE,
  HEADING TEXT(50) COLLATE NOCASE
);
CREATE INDEX FORMS_ID ON FORMS (ID, DETAILGROUP, DATASOURCE, "TOP", "LEFT", ITEMNAME, SEQ_NUM);

-- One row per layout: its name as listed, and the body spacing in twips (LINESPACING between the
-- lines of one detail column, DETAILSPACING after each detail row).
CREATE TABLE TOC (
  ID INTEGER PRIMARY KEY,
  NAME TEXT(100) COLLATE NOCASE,
  LINESPACING REAL,
  DETAILSPACING INTEGER
);

-- Stored query texts of the detail bodies: TYPE 0, ID the data source ID, the pieces of one text
-- joined in SEQ_NUM order.
CREATE TABLE USTRINGS (
  TYPE INTEGER,
  ID INTEGER,
  SEQ_NUM INTEGER,
  "TEXT" TEXT(255) COLLATE NOCASE
);
CREATE INDEX USTRINGS_ID ON USTRINGS (TYPE, ID, SEQ_NUM);

COMMIT;
