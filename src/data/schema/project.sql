-- The project database: every table and column that the reports read.
--
-- Conventions the data layer relies on:
--   * Yes/no columns are INTEGER holding -1 (yes) and 0 (no); like Jet's yes/no fields they
--     default to 0.
--   * Columns declared DATE hold date serials: REAL days since 1899-12-30, the fraction being the
--     time of day. Dates kept as text (yyyy-mm-dd, the day record of a day break) are TEXT.
--   * TEXT(n) is a text field of defined size n (at most 255); TEXT without a size is a memo.
--     Text compares without regard to case: COLLATE NOCASE, which the data layer replaces on
--     every connection by its own (case folded for every letter, not only A-Z). Build this file
--     on a connection with that collation registered (vantprint-mkdb does), or its text indexes
--     are in SQLite's own order until the first open for writing rebuilds them (REINDEX NOCASE).
--   * Only a table's single natural key is NOT NULL (INTEGER PRIMARY KEY); link tables and
--     keyed lists are plain rowid tables.
--   * Names that are SQL words (DESC, KEY, LEFT, TOP, TEXT, DATE, PRINT, set) are quoted here;
--     queries reach them through the Jet SQL translator.

-- One transaction: a file database then takes one sync, not one per statement.
BEGIN;

------------------------------------------------------------------------------------------------
-- Keyed project data: small settings and lists, each row found by KEY (and SUBKEY). Families:
--   "[*PROJECT_TITLE*]"       DATA1 title, DATA2 episode, DATA3 production number
--   "[*PRODUCTION_COMPANY*]"  DATA1 company name
--   "[*BDITM*]"               a breakdown item category in SEQ_NUM order: XREFNUM the category,
--                             SUBKEYUPLO its caption, DATA3 "LISTBOX" or "TEXTBOX", DATA1/DATA2
--                             band and text colour (RGB as decimal text)
--   "[*CALLTIME*]"            a call time: XREFNUM the day break's STRIPID, XREFNUM2 the element;
--                             DATA1 three 10-column times (call or pick-up, make-up, rehearsal),
--                             DATA2 remarks, DATA3 sort key
--   "BUDGETNAME"              a budget: XREFNUM its ID, DATA3 its name, DATA5 "Y" when active
--   "SYSDATA" + number        one settings row per number (SYSDATA47 per day, by XREFNUM)
CREATE TABLE DATA (
  "KEY" TEXT(50) COLLATE NOCASE,
  SUBKEY TEXT(255) COLLATE NOCASE,
  SUBKEYUPLO TEXT(255) COLLATE NOCASE,
  XREFNUM INTEGER,
  XREFNUM2 INTEGER,
  DATA1 TEXT(255) COLLATE NOCASE,
  DATA2 TEXT(255) COLLATE NOCASE,
  DATA3 TEXT(255) COLLATE NOCASE,
  DATA4 TEXT(255) COLLATE NOCASE,
  DATA5 TEXT(255) COLLATE NOCASE,
  SEQ_NUM INTEGER
);
CREATE INDEX DATA_KEY ON DATA ("KEY", SUBKEY);
CREATE INDEX DATA_XREF ON DATA ("KEY", XREFNUM);

-- Overflow of long texts: a text that does not fit its field goes on in the rows of the same
-- TYPE and ID, in SEQ_NUM order.
CREATE TABLE USTRINGS (
  TYPE INTEGER,
  ID INTEGER,
  SEQ_NUM INTEGER,
  "TEXT" TEXT(255) COLLATE NOCASE
);
CREATE INDEX USTRINGS_ID ON USTRINGS (TYPE, ID, SEQ_NUM);

-- The path registry: a tree of named nodes (PARENT 0 at the top) ...
CREATE TABLE DATAPATHS (
  RECID INTEGER PRIMARY KEY,
  PARENT INTEGER,
  NAME TEXT(255) COLLATE NOCASE
);
CREATE INDEX DATAPATHS_PARENT ON DATAPATHS (PARENT, NAME);

-- ... and the value held by a value node.
CREATE TABLE DATAVALUES (
  PARENT INTEGER,
  DATA TEXT(255) COLLATE NOCASE
);
CREATE INDEX DATAVALUES_PARENT ON DATAVALUES (PARENT);

------------------------------------------------------------------------------------------------
-- The strip board: one row per strip. Scene strips carry the scene (heading in NAME, summary in
-- DESC); separator strips cut the board into days. A day break (FLAGS "2" + the day flags W, R,
-- S, B as "Y"/"N") keeps the day record in NAME:
--   columns  1-10 date yyyy-mm-dd (blank when the day has no date)
--           11-20 crew call      21-30 crew leave call   31-40 crew shoot call
--           41-50 sunrise        51-60 sunset            61-70 rehearsal call
-- and the weather in DESC. FLAGS "0" travel day, "1" rehearsal day, "3" holiday (their NAME starts
-- with the date too), "4" a banner that day counts leave out. Scene strips keep FLAGS "" (not
-- Null: the day queries compare FLAGS with "4"). BDPARENT: 0 ordinary strip, own STRIPID for the
-- head of a combined strip, the head's STRIPID for its further parts. SEQ_START/SEQ_END: script
-- positions (SCR.SEQ_NUM), -1 when the strip is not tied to the script. OVERRIDETIME Null or -1
-- when not set. DAY_NITE "D"/"N", INT_EXT "I"/"E". SC is the scene number right-aligned as the
-- take log keys it.
CREATE TABLE SCD (
  STRIPID INTEGER PRIMARY KEY,
  SEQ_NUM INTEGER,
  BOARD_STRIP INTEGER DEFAULT 0,
  SEPARATOR_STRIP INTEGER DEFAULT 0,
  FLAGS TEXT(10) COLLATE NOCASE DEFAULT '',
  NAME TEXT(255) COLLATE NOCASE,
  "DESC" TEXT(255) COLLATE NOCASE,
  BDPARENT INTEGER DEFAULT 0,
  SCENENUM TEXT(20) COLLATE NOCASE,
  SC TEXT(10) COLLATE NOCASE,
  ACT TEXT(20) COLLATE NOCASE,
  SEQ_START INTEGER,
  SEQ_END INTEGER,
  LINECOUNT INTEGER,
  OVERRIDEPAGES TEXT(20) COLLATE NOCASE,
  OVERRIDETIME DATE,
  DAY_NITE TEXT(10) COLLATE NOCASE,
  INT_EXT TEXT(10) COLLATE NOCASE,
  LOCATIONID INTEGER,
  SUBLOCID INTEGER,
  STORYDAY TEXT(20) COLLATE NOCASE,
  MISC1 TEXT(50) COLLATE NOCASE,
  PAGE TEXT(10) COLLATE NOCASE,
  SETUPS INTEGER,
  SHOTSAVAIL INTEGER,
  OMITTED INTEGER DEFAULT 0,
  COMPLETED INTEGER DEFAULT 0,
  COMPLETIONDAYID INTEGER,
  SHOOTDAYID INTEGER,
  FORECOLOR INTEGER,
  BACKCOLOR INTEGER,
  LOCKED_SNAPSHOT TEXT(255) COLLATE NOCASE
);
CREATE UNIQUE INDEX SCD6 ON SCD (STRIPID);
CREATE INDEX SCD_SEQ_NUM ON SCD (SEQ_NUM);
CREATE INDEX SCD_SCENENUM ON SCD (SCENENUM);
CREATE INDEX SCD_SC ON SCD (SC);
CREATE INDEX SCD_BDPARENT ON SCD (BDPARENT);
-- The separators in board order: the day count and the day numbers read these alone.
CREATE INDEX SCD_SEPARATOR ON SCD (SEPARATOR_STRIP, SEQ_NUM);

------------------------------------------------------------------------------------------------
-- Breakdown: which element (ATTRIBUTE, of CATEGORY) a strip needs, and how many. Combined strips
-- keep their breakdown on the head strip. BD5 looks up one link: strip, category, element.
CREATE TABLE BD (
  STRIPID INTEGER,
  CATEGORY INTEGER,
  ATTRIBUTE INTEGER,
  NUMREQUIRED INTEGER
);
CREATE INDEX BD5 ON BD (STRIPID, CATEGORY, ATTRIBUTE);
CREATE INDEX BD_ATTRIBUTE ON BD (ATTRIBUTE);

-- Breakdown elements: cast members (DESCRIPT the character, SEQ_NUM the cast number), extras,
-- props, vehicles, crew jobs (SUBCAT1 the department, 0 for none) and so on. PAYMODE 1: engaged
-- per stretch of consecutive work days.
CREATE TABLE ATTRIBUTES (
  ATTRIBUTE INTEGER PRIMARY KEY,
  CATEGORY INTEGER,
  SUBCAT1 INTEGER DEFAULT 0,
  DESCRIPT TEXT(255) COLLATE NOCASE,
  SEQ_NUM INTEGER,
  PAYMODE INTEGER
);
CREATE INDEX ATTRIBUTES_CATEGORY ON ATTRIBUTES (CATEGORY, SEQ_NUM);

-- Element categories by name ("Cast", "Extras", "Crew", ...). TYPE groups them: 1 performers
-- (the board's cast index), 2 crew, 0 other elements. ABBREV heads a category's line on a strip.
CREATE TABLE CATEGORIES (
  CATEGORY INTEGER PRIMARY KEY,
  DESCRIPT TEXT(50) COLLATE NOCASE,
  ABBREV TEXT(10) COLLATE NOCASE,
  TYPE INTEGER
);

-- Departments: sub-categories of a category (the crew's departments), in SEQ_NUM order.
CREATE TABLE SUBCATS (
  RECID INTEGER PRIMARY KEY,
  CATEGORY INTEGER,
  DESCRIPT TEXT(50) COLLATE NOCASE,
  SEQ_NUM INTEGER
);

------------------------------------------------------------------------------------------------
-- People: cast, crew, suppliers.
CREATE TABLE PEOPLE (
  PERSONID INTEGER PRIMARY KEY,
  LASTNAME TEXT(50) COLLATE NOCASE,
  FIRSTNAME TEXT(50) COLLATE NOCASE,
  MIDDLEINIT TEXT(5) COLLATE NOCASE,
  ADDRESSID INTEGER,
  EMAIL TEXT(100) COLLATE NOCASE
);
CREATE INDEX PEOPLE_NAME ON PEOPLE (LASTNAME, FIRSTNAME, MIDDLEINIT);

-- Who plays or holds an element (an actor and the character, a crew member and the job, a
-- supplier and the props or vehicles in their charge). DESCRIPT: the person's part in it.
CREATE TABLE PEOPLEATTRIBS (
  PERSONID INTEGER,
  ATTRIBUTE INTEGER,
  DESCRIPT TEXT(255) COLLATE NOCASE
);
CREATE INDEX PEOPLEATTRIBS_ATTRIBUTE ON PEOPLEATTRIBS (ATTRIBUTE);
CREATE INDEX PEOPLEATTRIBS_PERSONID ON PEOPLEATTRIBS (PERSONID);

-- A person's phone numbers (and e-mail), in SEQ_NUM order; PHONETYPE labels each ("Cell", ...).
CREATE TABLE PHONES (
  PERSONID INTEGER,
  SEQ_NUM INTEGER,
  PHONETYPE TEXT(20) COLLATE NOCASE,
  PHONE TEXT(50) COLLATE NOCASE
);
CREATE INDEX PHONES_PERSONID ON PHONES (PERSONID, SEQ_NUM);

-- Postal addresses of people and locations.
CREATE TABLE ADDRESSES (
  ADDRESSID INTEGER PRIMARY KEY,
  ADDRESS1 TEXT(100) COLLATE NOCASE,
  ADDRESS2 TEXT(100) COLLATE NOCASE,
  CITY TEXT(50) COLLATE NOCASE,
  STATE TEXT(20) COLLATE NOCASE,
  ZIP TEXT(20) COLLATE NOCASE,
  COUNTRY TEXT(50) COLLATE NOCASE
);

-- Shooting locations: NAME as printed, DESCRIPT a longer description, ADDRESSID where it is.
CREATE TABLE Locations (
  LOCATIONID INTEGER PRIMARY KEY,
  NAME TEXT(100) COLLATE NOCASE,
  DESCRIPT TEXT(255) COLLATE NOCASE,
  ADDRESSID INTEGER
);

-- Sub-locations (a room or corner of a location), with their own address when they differ.
CREATE TABLE SUBLOCS (
  SUBLOCID INTEGER PRIMARY KEY,
  LOCATIONID INTEGER,
  DESCRIPT TEXT(100) COLLATE NOCASE,
  ADDRESSID INTEGER
);
CREATE INDEX SUBLOCS_LOCATIONID ON SUBLOCS (LOCATIONID);

-- The person assigned to an element for a strip, or for a whole day (STRIPID of the day break).
CREATE TABLE ASSIGNMENTS (
  STRIPID INTEGER,
  ATTRIBUTE INTEGER,
  PERSONID INTEGER
);
CREATE INDEX ASSIGNMENTS_STRIP ON ASSIGNMENTS (STRIPID, ATTRIBUTE);
CREATE INDEX ASSIGNMENTS_ATTRIBUTE ON ASSIGNMENTS (ATTRIBUTE);

-- Shots planned for a scene strip (SCENEID = STRIPID), by set-up.
CREATE TABLE PLANNEDSHOTS (
  SCENEID INTEGER,
  SETUP INTEGER,
  SEQ_NUM INTEGER,
  DESCRIPT TEXT(255) COLLATE NOCASE
);
CREATE INDEX PLANNEDSHOTS_SCENEID ON PLANNEDSHOTS (SCENEID, SETUP, SEQ_NUM);

-- Calendar markings outside the board: TYPE 0 travel, 1 rehearsal, 2 nothing, 3 holiday.
CREATE TABLE MARKED_DAYS (
  DATESERIAL DATE,
  TYPE INTEGER,
  DESCRIPT TEXT(100) COLLATE NOCASE
);
CREATE INDEX MARKED_DAYS_DATESERIAL ON MARKED_DAYS (DATESERIAL);

-- Stored pictures: the project logo (TYPE 1), element pictures (TYPE 2, tied to CATEGORY and
-- ATTRIBUTE), video-assist frames (TYPE 3). COMPRESSED: IMAGE is a zip archive of one file.
CREATE TABLE IMAGES (
  IMAGEID INTEGER PRIMARY KEY,
  TYPE INTEGER,
  CATEGORY INTEGER,
  ATTRIBUTE INTEGER,
  NAME TEXT(255) COLLATE NOCASE,
  COMPRESSED INTEGER DEFAULT 0,
  IMAGE BLOB
);
CREATE INDEX IMAGES_ELEMENT ON IMAGES (CATEGORY, ATTRIBUTE, IMAGEID);

------------------------------------------------------------------------------------------------
-- Actual shooting days as logged (the production report's days). DATE is the yyyy-mm-dd text,
-- DATEVALUE the same day as a date; the call and meal columns are times of day.
CREATE TABLE SHOOTDAY (
  RECID INTEGER PRIMARY KEY,
  "DATE" TEXT(10) COLLATE NOCASE,
  DATEVALUE DATE,
  REHEARSALCALL DATE,
  CREWCALL DATE,
  FIRSTSHOT DATE,
  MEAL1START DATE,
  MEAL1END DATE,
  WRAP DATE,
  LOCATIONID INTEGER,
  SUBLOCID INTEGER,
  COMMENTS1 TEXT COLLATE NOCASE
);
CREATE INDEX SHOOTDAY_DATE ON SHOOTDAY ("DATE");

-- Work times of the cast, extras and crew on a shooting day. status holds the day code ("W",
-- "SW", "WF", "SWF", "H", "R", "TR"); the times are times of day; QUANTITY and RATE are for extras;
-- ot and mpv are hours and meal penalties; hide keeps a row off the report.
CREATE TABLE WORKTIMES (
  SHOOTDAYID INTEGER,
  CATEGORY INTEGER,
  ATTRIBUTE INTEGER,
  PERSONID INTEGER,
  status TEXT(10) COLLATE NOCASE,
  wdrb DATE,
  "set" DATE,
  DISMISS_SET DATE,
  DISMISS_WDRB DATE,
  meal_out DATE,
  meal_in DATE,
  travel_toloc DATE,
  travel_atloc DATE,
  travel_leaveloc DATE,
  travel_athq DATE,
  QUANTITY INTEGER,
  RATE REAL,
  ADJUST REAL,
  ot REAL,
  mpv REAL,
  hide INTEGER DEFAULT 0
);
CREATE INDEX WORKTIMES_DAY ON WORKTIMES (SHOOTDAYID, CATEGORY);

-- Supervisor marks drawn over the script: the take or set-up they belong to (SSPARENT, the SCN
-- RECID), the script lines they span and how they are drawn.
CREATE TABLE SSMARKS (
  RECID INTEGER PRIMARY KEY,
  SSPARENT INTEGER,
  SEQ_START INTEGER,
  SEQ_END INTEGER,
  LABEL TEXT(50) COLLATE NOCASE,
  DRAWWIDTH INTEGER,
  DRAWSTYLE INTEGER,
  FILLCOLOR INTEGER,
  FILLSTYLE INTEGER
);
CREATE INDEX SSMARKS_SSPARENT ON SSMARKS (SSPARENT);

------------------------------------------------------------------------------------------------
-- The take log: one row per take. SC, CR and SR are right-aligned in their fields ("        12").
-- TYPE 0 camera time, 1 action time. PRINT "Y" for a circled take. NDFTC picture timecode, SLATE
-- audio timecode. TAKENOTES may continue in USTRINGS under the take's RECID.
CREATE TABLE SCN (
  RECID INTEGER PRIMARY KEY,
  SC TEXT(10) COLLATE NOCASE,
  TK TEXT(5) COLLATE NOCASE,
  CR TEXT(10) COLLATE NOCASE,
  SR TEXT(10) COLLATE NOCASE,
  TAKEDATE DATE,
  TAKETIME DATE,
  STRIPID INTEGER,
  SCENENUM TEXT(20) COLLATE NOCASE,
  SHOOTDAYID INTEGER,
  TYPE INTEGER,
  CAMERATIME TEXT(11) COLLATE NOCASE,
  ACTIONTIME TEXT(11) COLLATE NOCASE,
  LENS TEXT(20) COLLATE NOCASE,
  NDFTC TEXT(11) COLLATE NOCASE,
  SLATE TEXT(11) COLLATE NOCASE,
  TAKENOTES TEXT(255) COLLATE NOCASE,
  "PRINT" TEXT(1) COLLATE NOCASE,
  NOTETOEDITOR INTEGER DEFAULT 0,
  SHOWONCOVERPAGE INTEGER DEFAULT 0,
  SSMARKS TEXT(255) COLLATE NOCASE,
  QAWITHPREVIOUS INTEGER DEFAULT 0,
  CHYRON_NUM TEXT(20) COLLATE NOCASE
);
CREATE INDEX SCN_SHOOTDAY ON SCN (SHOOTDAYID);
CREATE INDEX SCN_CR ON SCN (CR);
CREATE INDEX SCN_SR ON SCN (SR);
CREATE INDEX SCN_STRIPID ON SCN (STRIPID);

-- Camera rolls, with the roll report's head and tail punch facts. CR is right-aligned in its
-- field. TAKEDATE, TAKETIME and SCENENUM are those of the roll's first take.
CREATE TABLE CR (
  CR TEXT(10) COLLATE NOCASE,
  TAKEDATE DATE,
  TAKETIME DATE,
  SCENENUM TEXT(20) COLLATE NOCASE,
  GAUGE TEXT(20) COLLATE NOCASE,
  ROLLSIZE TEXT(20) COLLATE NOCASE,
  FILM_MANUFACTURER TEXT(50) COLLATE NOCASE,
  EMULSION_AND_PREFIX TEXT(50) COLLATE NOCASE,
  FLAT TEXT(50) COLLATE NOCASE,
  VTRREEL TEXT(50) COLLATE NOCASE,
  H_PUNCH_KY TEXT(50) COLLATE NOCASE,
  H_PUNCH_TC TEXT(20) COLLATE NOCASE,
  HFRAMETYPE TEXT(20) COLLATE NOCASE,
  T_PUNCH_KY TEXT(50) COLLATE NOCASE,
  T_PUNCH_TC TEXT(20) COLLATE NOCASE,
  TFRAMETYPE TEXT(20) COLLATE NOCASE,
  ROLLNOTES TEXT COLLATE NOCASE
);
CREATE INDEX CR_CR ON CR (CR);

-- Sound rolls recorded on a shooting day; MOS marks a roll of picture-only takes.
CREATE TABLE SRMASTER (
  RECID INTEGER PRIMARY KEY,
  SR TEXT(10) COLLATE NOCASE,
  SHOOTDAYID INTEGER,
  MOS INTEGER DEFAULT 0,
  NOTES TEXT(255) COLLATE NOCASE
);

-- Film stock used per camera roll on a shooting day, in feet.
CREATE TABLE STOCKROLLS (
  RECID INTEGER PRIMARY KEY,
  CR TEXT(10) COLLATE NOCASE,
  SHOOTDAYID INTEGER,
  STOCKGOOD INTEGER,
  STOCKWASTE INTEGER,
  STOCKSHORT INTEGER
);

------------------------------------------------------------------------------------------------
-- The script: one row per script paragraph in script order (SEQ_NUM). LINETYPE picks the element
-- format (SYSDATA64: 1 scene heading, 2 action, 3 parenthetical, 4 character, 5 dialogue,
-- 6 transition). PAGE is the page as printed ("23A" on a locked insert page), PAGEINDEX its
-- PAGEINFO.SEQ_NUM. The take columns are kept for reports that count takes from this table.
CREATE TABLE SCR (
  SEQ_NUM INTEGER,
  LINETYPE INTEGER,
  ARTIFICIAL_HEADING INTEGER DEFAULT 0,
  "TEXT" TEXT COLLATE NOCASE,
  STRIPID INTEGER,
  PAGE TEXT(10) COLLATE NOCASE,
  PAGEINDEX INTEGER,
  SEQUENTIAL_PAGE INTEGER,
  REVISION_MARK TEXT(5) COLLATE NOCASE,
  SCCONT INTEGER DEFAULT 0,
  DLGCONT INTEGER DEFAULT 0,
  TAKEDATE DATE,
  TAKETIME DATE,
  SC TEXT(10) COLLATE NOCASE,
  TK TEXT(5) COLLATE NOCASE,
  CR TEXT(10) COLLATE NOCASE,
  TYPE INTEGER,
  "PRINT" TEXT(1) COLLATE NOCASE
);
CREATE INDEX SCR_SEQ_NUM ON SCR (SEQ_NUM);
CREATE INDEX SCR_STRIPID ON SCR (STRIPID, SEQ_NUM);

-- Script pages in order: the page as printed, the revisions (SYSDATA65 index) that created and
-- last revised it, locked and deleted flags.
CREATE TABLE PAGEINFO (
  SEQ_NUM INTEGER,
  PAGE TEXT(10) COLLATE NOCASE,
  CREATION_INDEX INTEGER,
  REVISION_INDEX INTEGER,
  LOCKED INTEGER DEFAULT 0,
  DELETED INTEGER DEFAULT 0
);
CREATE INDEX PAGEINFO_SEQ_NUM ON PAGEINFO (SEQ_NUM);

------------------------------------------------------------------------------------------------
-- Budgets. The budget registry is in DATA ("BUDGETNAME", XREFNUM the budget ID, DATA5 "Y" for the
-- active one). BUD holds accounts and detail lines as one tree: PARENTKEY 0 for top-level
-- accounts (TYPE 1 above-the-line, 2 production, 3 post-production, 4 below-the-line);
-- DETAILFLAG "+" an account with lines below, "F" a fringe line, "S"/"T"/"P" special lines,
-- anything else a detail line. QUANTITY_UNITS and RATE_UNITS refer to UNITS.RECID.
CREATE TABLE BUD (
  BUDKEY INTEGER PRIMARY KEY,
  BUDGETID INTEGER,
  PARENTKEY INTEGER,
  SEQ_NUM INTEGER,
  ACCOUNT TEXT(20) COLLATE NOCASE,
  "DESC" TEXT(255) COLLATE NOCASE,
  DETAILFLAG TEXT(1) COLLATE NOCASE,
  TYPE INTEGER,
  BLANKSPREV INTEGER,
  QUANTITY REAL,
  QUANTITY_UNITS INTEGER,
  MULTIPLIER REAL,
  MULTIPLIER2 REAL,
  RATE REAL,
  RATE_UNITS INTEGER,
  TOTAL REAL,
  TOTALWF REAL
);
CREATE INDEX BUD_PARENT ON BUD (BUDGETID, PARENTKEY, SEQ_NUM);

-- Account categories of a budget; accounts of a SUPPRESS category are not printed ...
CREATE TABLE BUDCATDESC (
  CATKEY INTEGER PRIMARY KEY,
  BUDGETID INTEGER,
  "DESC" TEXT(100) COLLATE NOCASE,
  SUPPRESS INTEGER DEFAULT 0
);

-- ... and the accounts in each category.
CREATE TABLE BUDCAT (
  CATKEY INTEGER,
  BUDKEY INTEGER
);
CREATE INDEX BUDCAT_BUDKEY ON BUDCAT (BUDKEY);

-- Fringes (payroll taxes, union benefits) of a budget, with their rate in percent ...
CREATE TABLE BUDFRINGEDESC (
  FRINGEKEY INTEGER PRIMARY KEY,
  BUDGETID INTEGER,
  "DESC" TEXT(100) COLLATE NOCASE,
  RATE REAL
);

-- ... and the fringes applied to a budget line.
CREATE TABLE BUDFRINGE (
  BUDKEY INTEGER,
  FRINGEKEY INTEGER
);
CREATE INDEX BUDFRINGE_BUDKEY ON BUDFRINGE (BUDKEY);

-- The account that fringes post to, per budget and posting method (TYPE 1, 2 or 3).
CREATE TABLE FRINGEACCOUNTS (
  BUDGETID INTEGER,
  TYPE INTEGER,
  BUDKEY INTEGER,
  ACCOUNT TEXT(20) COLLATE NOCASE
);

-- Unit names of a budget, singular (UNIT) and plural (UNITS); TYPE 1 for units of time (hour,
-- day, week), 0 for others.
CREATE TABLE UNITS (
  RECID INTEGER PRIMARY KEY,
  BUDGETID INTEGER,
  TYPE INTEGER,
  UNIT TEXT(20) COLLATE NOCASE,
  UNITS TEXT(20) COLLATE NOCASE
);

COMMIT;
