#!/usr/bin/env python3
"""Writes demo/project.sql: the demo project "Salt Harbor", a small feature film.

The build reads only the .sql file; this generator is kept so the demo can be changed and made
again consistently (board positions, script pages, day records, call times and logs all derive
from the scene table below).  Run:  python3 demo/make_demo.py > demo/project.sql
"""

import datetime
import io
import struct
import sys
import zipfile
import zlib

EPOCH = datetime.date(1899, 12, 30)


def serial(d, hh=0, mm=0, ss=0):
    """Date serial: days since 1899-12-30 plus the time of day as a fraction."""
    return (d - EPOCH).days + (hh * 3600 + mm * 60 + ss) / 86400.0


def time_serial(hh, mm, ss=0):
    return (hh * 3600 + mm * 60 + ss) / 86400.0


def stored(d):
    return d.strftime("%Y-%m-%d")


def clock(minutes):
    """Minutes after midnight as "7:30 AM"."""
    h, m = divmod(minutes % (24 * 60), 60)
    suffix = "AM" if h < 12 else "PM"
    h12 = h % 12 or 12
    return f"{h12}:{m:02d} {suffix}"


def rgb(r, g, b):
    return r + 256 * g + 65536 * b


def pad(value, width):
    return str(value).strip().rjust(width)


# ----------------------------------------------------------------------------------------------
# SQL output


class Sql:
    def __init__(self):
        self.out = io.StringIO()

    def comment(self, text):
        self.out.write(f"\n-- {text}\n")

    def insert(self, table, row):
        cols = ", ".join(f'"{c}"' if c in ("KEY", "DESC", "TEXT", "DATE", "PRINT", "set") else c
                         for c in row)
        vals = ", ".join(literal(v) for v in row.values())
        self.out.write(f"INSERT INTO {table} ({cols}) VALUES ({vals});\n")


def literal(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "-1" if v else "0"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        text = repr(round(v, 10))
        return text
    if isinstance(v, bytes):
        return "X'" + v.hex().upper() + "'"
    return "'" + str(v).replace("'", "''") + "'"


# ----------------------------------------------------------------------------------------------
# Pictures: small PNG files made here, so the demo ships no binary files.


def png(width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def logo_png():
    import math

    def pixel(x, y):
        # A night-blue plate with three waves and a lantern-yellow moon.
        if (x - 222) ** 2 + (y - 30) ** 2 < 16 ** 2:
            return (242, 196, 70)
        for i, base in enumerate((58, 72, 86)):
            wave = base + 5 * math.sin((x + 17 * i) / 14.0)
            if abs(y - wave) < 2.5:
                return (120 + 40 * i, 190 + 20 * i, 230)
        return (16, 38, 72)

    return png(280, 100, pixel)


def boat_png():
    def pixel(x, y):
        if y > 70:
            return (40, 90, 140)  # water
        if 30 <= x <= 130 and 55 <= y <= 70 and (y - 55) >= (30 - x) / 3 + 0:
            return (200, 60, 50)  # hull
        if 60 <= x <= 95 and 32 <= y < 55:
            return (235, 235, 225)  # wheelhouse
        if 77 <= x <= 79 and 8 <= y < 32:
            return (90, 70, 50)  # mast
        return (200, 220, 235)  # sky

    return png(160, 90, pixel)


def logbook_png():
    def pixel(x, y):
        if 10 <= x < 110 and 8 <= y < 82:
            if x < 16:
                return (70, 40, 25)  # spine
            if y % 9 == 0 and x > 24:
                return (150, 120, 90)
            return (120, 80, 50)
        return (235, 230, 220)

    return png(120, 90, pixel)


def zipped(name, data):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        info = zipfile.ZipInfo(name, date_time=(2027, 5, 1, 12, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, data)
    return buffer.getvalue()


# ----------------------------------------------------------------------------------------------
# The production

TITLE = "SALT HARBOR"
EPISODE = "Feature Film"
PROD_NUMBER = "LF-0427"
COMPANY = "Lanternfish Pictures"

# Breakdown categories: number, caption, [*BDITM*] order, abbreviation, type, band and text colour.
CATEGORIES = [
    (1, "Cast", "CAST", 1, rgb(204, 0, 0), rgb(255, 255, 255)),
    (2, "Extras", "XTRA", 1, rgb(0, 128, 0), rgb(255, 255, 255)),
    (3, "Bits/Doubles", "BITS", 1, rgb(255, 204, 0), rgb(0, 0, 0)),
    (4, "Stunts", "STNT", 1, rgb(255, 128, 0), rgb(0, 0, 0)),
    (5, "Props", "PROP", 0, rgb(128, 0, 128), rgb(255, 255, 255)),
    (6, "Vehicles", "VEH", 0, rgb(255, 102, 204), rgb(0, 0, 0)),
    (7, "Wardrobe", "WARD", 0, rgb(0, 153, 204), rgb(255, 255, 255)),
    (8, "Makeup/Hair", "MU", 0, rgb(255, 153, 153), rgb(0, 0, 0)),
    (9, "Set Dressing", "SET", 0, rgb(153, 102, 51), rgb(255, 255, 255)),
    (10, "Special Effects", "SFX", 0, rgb(0, 0, 204), rgb(255, 255, 255)),
    (11, "Animals", "ANML", 0, rgb(102, 153, 0), rgb(255, 255, 255)),
    (12, "Special Equipment", "EQPT", 0, rgb(102, 102, 102), rgb(255, 255, 255)),
    (13, "Sound/Music", "SND", 0, rgb(204, 204, 0), rgb(0, 0, 0)),
]
CREW, MISC, NOTES = 20, 21, 30

# Cast: number, character, actor (first, middle, last), pay mode.
CAST = [
    (1, "NORA VALE", ("Elena", "R", "Marsh")),
    (2, "TOM VALE", ("Daniel", "", "Okafor")),
    (3, "SHERIFF DALE HOLLIS", ("Graham", "T", "Whitlock")),
    (4, "MAGGIE VALE", ("Patricia", "", "Lund")),
    (5, "EZRA KANE", ("Victor", "", "Salas")),
    (6, "LUCY PARK", ("Hana", "", "Ishida")),
    (7, "FATHER DUNNE", ("Brendan", "J", "Kealy")),
    (8, "RAY CALDER", ("Marcus", "", "Tully")),
    (9, "JUNIE VALE", ("Ava", "", "Reyes-Hart")),
    (10, "DEPUTY SIMS", ("Jordan", "", "Fisk")),
    (11, "DR. ANAND", ("Priya", "", "Natarajan")),
    (12, "WALT PRUITT", ("Harold", "", "Beaumont")),
]
DAY_PLAYERS = {7, 10, 11, 12}
# Character cues in the script where they differ from the first word of the character.
CUES = {3: "HOLLIS", 7: "FATHER DUNNE", 10: "SIMS", 11: "DR. ANAND"}  # engaged per stretch of work days

# Other elements per category, in their order; the short key is used in the scene table.
ELEMENTS = {
    2: [("towns", "TOWNSPEOPLE"), ("fishermen", "FISHERMEN"), ("mourners", "MOURNERS"),
        ("patrons", "BAR PATRONS"), ("techs", "LAB TECHNICIANS"), ("deputies", "DEPUTIES")],
    3: [("dbl_nora", "STUNT DOUBLE - NORA"), ("dbl_tom", "PHOTO DOUBLE - TOM"),
        ("standin", "STAND-IN - NORA")],
    4: [("overboard", "Fall overboard (Nora)"), ("fight", "Bar fight (Tom, Ray)"),
        ("cliff", "Cliff-edge struggle (Nora, Walt)")],
    5: [("logbook", "Father's logbook"), ("fieldkit", "Nora's field kit"),
        ("badge", "Sheriff's badge"), ("flaregun", "Flare gun"), ("radio", "VHF radio handset"),
        ("photo", "Photograph of Walt and Jack"), ("thermos", "Coffee thermos"),
        ("wreath", "Memorial wreath"), ("samples", "Water sample jars"),
        ("letters", "Bank letters"), ("compass", "Brass compass"), ("cash", "Envelope of cash")],
    6: [("hatchback", "Nora's hatchback"), ("cruiser", "Sheriff's cruiser"),
        ("pickup", "Tom's pickup"), ("marianne", "The Marianne (fishing boat)"),
        ("skiff", "Harbor patrol skiff")],
    7: [("slicker", "Nora - rain slicker"), ("uniform", "Hollis - sheriff's uniform"),
        ("funeral", "Funeral attire"), ("oilskins", "Fishermen's oilskins"),
        ("labcoats", "Lab coats")],
    8: [("cut", "Nora - cut on forehead"), ("wetdown", "Wet-down"),
        ("body", "Body prosthetic - Jack Vale"), ("bruise", "Tom - bruised knuckles")],
    9: [("clutter", "Harbormaster's office clutter"), ("candles", "Memorial candles"),
        ("tape", "Crime-scene tape")],
    10: [("rain", "Rain towers"), ("fog", "Fog"), ("wind", "Wind machine"),
         ("flare", "Practical flare")],
    11: [("bosun", "Bosun (dog)")],
    12: [("camboat", "Camera boat"), ("crane", "Technocrane"), ("process", "Process trailer"),
         ("housing", "Underwater housing")],
    13: [("foghorn", "Foghorn playback"), ("jukebox", "Jukebox playback")],
}

# Crew departments and jobs: (department, [(job, key, person first/middle/last)]).
DEPARTMENTS = [
    ("Production", [
        ("Executive Producer", "ep", ("Miriam", "", "Castellano")),
        ("Producer", "producer", ("Owen", "", "Lindqvist")),
        ("Production Manager", "upm", ("Rosa", "M", "Delgado")),
        ("Production Coordinator", "poc", ("Tess", "", "Albright")),
        ("Production Accountant", "accountant", ("Gil", "", "Ferreira")),
    ]),
    ("Direction", [
        ("Director", "director", ("Isaac", "", "Brennan")),
        ("1st A.D.", "ad1", ("Karen", "L", "Mayfield")),
        ("2nd A.D.", "ad2", ("Luis", "", "Ortega")),
        ("Script Supervisor", "scripty", ("Maya", "", "Ostrowski")),
        ("Script Assistant", "scriptasst", ("Ben", "", "Hadley")),
    ]),
    ("Camera", [
        ("Director of Photography", "dp", ("Anders", "", "Holm")),
        ("Camera", "camop", ("Felix", "", "Navarro")),
        ("1st Asst. Camera", "ac1", ("June", "", "Whitaker")),
        ("2nd Asst. Camera", "ac2", ("Sam", "", "Pelletier")),
    ]),
    ("Sound", [
        ("Production Mixer", "mixer", ("Ruth", "", "Calloway")),
        ("Boom Operator", "boom", ("Dev", "", "Raman")),
    ]),
    ("Grip & Electric", [
        ("Gaffer", "gaffer", ("Hector", "", "Ibarra")),
        ("Best Boy Electric", "bbe", ("Nell", "", "Summers")),
        ("Key Grip", "keygrip", ("Cody", "", "Marchetti")),
        ("Dolly Grip", "dolly", ("Amos", "", "Greer")),
    ]),
    ("Art", [
        ("Production Designer", "pd", ("Ilse", "", "Vandermeer")),
        ("Set Decorator", "setdec", ("Paulo", "", "Serrano")),
        ("Prop Master", "props", ("Wendell", "", "Shaw")),
    ]),
    ("Wardrobe", [
        ("Costume Designer", "costume", ("Odette", "", "Laurent")),
        ("Costumer", "costumer", ("Kim", "", "Tran")),
    ]),
    ("Makeup & Hair", [
        ("Key Makeup", "makeup", ("Sofia", "", "Brandt")),
        ("Key Hair", "hair", ("Reggie", "", "Moss")),
    ]),
    ("Special Effects", [
        ("SFX Coordinator", "sfx", ("Dale", "", "Kowalczyk")),
    ]),
    ("Stunts & Marine", [
        ("Stunt Coordinator", "stunts", ("Trina", "", "Vasquez")),
        ("Marine Coordinator", "marine", ("Nils", "", "Egeland")),
    ]),
    ("Locations", [
        ("Location Manager", "locations", ("Ada", "", "Pruett")),
    ]),
    ("Transportation", [
        ("Transportation Coordinator", "transpo", ("Earl", "", "Haskins")),
        ("Driver", "driver", ("Mo", "", "Farah")),
    ]),
]
# Jobs without a department.
LOOSE_JOBS = [
    ("Set Medic", "medic", ("Grace", "", "Oyelaran")),
    ("Animal Wrangler", "wrangler", ("Buck", "", "Dunleavy")),
]
SECOND_DRIVER = ("Ines", "", "Cardoso")
DOUBLES = {"dbl_nora": ("Kelsey", "", "Braun"), "dbl_tom": ("Rafael", "", "Quintero"),
           "standin": ("Lena", "", "Frost")}
CASTING = ("Coastline", "", "Casting")  # the extras supplier, filed as a person

# Locations: id, name, short description (name and place, as the calendar prints it), address,
# sub-locations (id, name).
LOCATIONS = [
    (1, "Vale House", "Vale House - Inverness",
     ("27 Cypress Lane", "", "Inverness", "CA", "94937"),
     [(11, "Kitchen"), (12, "Nora's Bedroom"), (13, "Front Porch"), (14, "Living Room"),
      (15, "Yard")]),
    (2, "Salt Harbor Marina", "Salt Harbor Marina - Bodega Bay",
     ("1818 Bay Flat Road", "", "Bodega Bay", "CA", "94923"),
     [(21, "Harbormaster's Office"), (22, "Dock C"), (23, "Fuel Dock")]),
    (3, "Sheriff Station", "Sheriff Station - Stage 2, Mare Island",
     ("1100 Railroad Avenue", "Stage 2", "Vallejo", "CA", "94592"),
     [(31, "Bullpen"), (32, "Hollis's Office"), (33, "Holding Cell")]),
    (4, "The Anchor Tavern", "The Anchor Tavern - Petaluma",
     ("212 Petaluma Blvd North", "", "Petaluma", "CA", "94952"),
     [(41, "Bar"), (42, "Back Room")]),
    (5, "St. Brendan's Church", "St. Brendan's Church - Tomales",
     ("26 Shoreline Highway", "", "Tomales", "CA", "94971"),
     [(51, "Nave"), (52, "Cemetery")]),
    (6, "Marine Research Lab", "Marine Research Lab - Richmond",
     ("1301 South 46th Street", "Building 190", "Richmond", "CA", "94804"),
     [(61, "Lab"), (62, "Corridor")]),
    (7, "Point Reyes Headlands", "Point Reyes Headlands - permit area B",
     ("Lighthouse Parking Area", "Sir Francis Drake Blvd", "Inverness", "CA", "94937"),
     [(71, "Lighthouse Road"), (72, "Cliff Edge")]),
    (8, "Open Water", "Open Water - Bodega Bay",
     ("1818 Bay Flat Road", "Guest Dock", "Bodega Bay", "CA", "94923"),
     [(81, "The Marianne - Deck"), (82, "The Marianne - Wheelhouse"), (83, "Outer Bay")]),
    (9, "County Morgue", "County Morgue - Stage 2, Mare Island",
     ("1100 Railroad Avenue", "Stage 2", "Vallejo", "CA", "94592"),
     [(91, "Autopsy Room")]),
    (10, "Coast Highway", "Coast Highway - Marshall",
     ("Shoreline Highway 1", "Turnout at mile 39", "Marshall", "CA", "94940"),
     [(101, "Tom's Pickup"), (102, "Nora's Hatchback")]),
]

# The script's scenes in script order:
#   number, heading, sub-location, story day, eighths, cast, elements ({key: count}),
#   description, dialogue line (cast number, text) or None.
SCENES = [
    ("1", "EXT. OPEN WATER - NIGHT", 83, "1", 3, [],
     {"marianne": 1, "fog": 1, "camboat": 1, "foghorn": 1},
     "The Marianne drifts through fog, running lights on, wheelhouse empty; the radio hisses. "
     "(Day for night.)",
     None),
    ("2", "INT. MARINE RESEARCH LAB - DAY", 61, "2", 6, [1, 6],
     {"techs": 3, "samples": 1, "labcoats": 1},
     "Nora logs kelp samples; Lucy hands her the phone. It's Tom.",
     (6, "It's your brother. He says it can't wait.")),
    ("3", "INT. MARINE RESEARCH LAB - CORRIDOR - CONTINUOUS", 62, "2", 4, [1, 6],
     {"fieldkit": 1, "labcoats": 1},
     "Nora tells Lucy the Marianne was found adrift and her father is missing.",
     (1, "They found Dad's boat. Nobody on it.")),
    ("4", "EXT. COAST HIGHWAY - NORA'S HATCHBACK - DAY", 102, "2", 2, [1],
     {"hatchback": 1, "process": 1},
     "Nora drives north along the cliffs, rehearsing what she will say to her mother.", None),
    ("5", "EXT. SALT HARBOR MARINA - DOCK C - DAY", 22, "2", 12, [1, 2],
     {"fishermen": 6, "marianne": 1, "tape": 1, "bosun": 1, "oilskins": 6},
     "Nora arrives; the Marianne sits wrapped in crime-scene tape. Tom meets her while "
     "the fishermen watch.",
     (2, "Sheriff says accident. Ezra says otherwise.")),
    ("6", "INT. HARBORMASTER'S OFFICE - DAY", 21, "2", 7, [1, 5],
     {"logbook": 1, "radio": 1, "clutter": 1},
     "Ezra shows Nora the log: the Marianne radioed in at 2 a.m., then nothing.",
     (5, "Jack never missed a check-in. Not in thirty years.")),
    ("7", "INT. SHERIFF STATION - BULLPEN - DAY", 31, "2", 5, [1, 10],
     {"deputies": 2, "towns": 3},
     "Nora asks for the incident report; Deputy Sims stalls her.", None),
    ("8", "INT. SHERIFF STATION - HOLLIS'S OFFICE - DAY", 32, "2", 9, [1, 3],
     {"badge": 1, "uniform": 1},
     "Hollis, kind and tired, tells Nora to let the Coast Guard do its work.",
     (3, "The sea takes people, Nora. It doesn't explain itself.")),
    ("9", "INT. VALE HOUSE - KITCHEN - NIGHT", 11, "2", 10, [1, 2, 4, 9], {"candles": 1},
     "A strained dinner: Maggie sets a place for Jack; Junie asks when Grandpa is coming home.",
     (9, "Is Grandpa coming home for my birthday?")),
    ("10", "INT. VALE HOUSE - NORA'S BEDROOM - NIGHT", 12, "2", 3, [1], {"photo": 1},
     "Nora finds a photograph of her father and Walt Pruitt on a boat she does not know.",
     None),
    ("11", "EXT. VALE HOUSE - FRONT PORCH - NIGHT", 13, "2", 6, [1, 2],
     {"rain": 1, "wetdown": 2},
     "In the rain, Tom and Nora argue about the debts their father hid.",
     (2, "You left. You don't get to come back and ask questions.")),
    ("12", "INT. VALE HOUSE - LIVING ROOM - NIGHT", 14, "2", 2, [4], {},
     "OMITTED", None),
    ("13", "EXT. SALT HARBOR MARINA - FUEL DOCK - DAY", 23, "3", 5, [1, 8],
     {"fishermen": 4, "oilskins": 4},
     "Ray Calder refuels and tells Nora her father owed the wrong people.",
     (8, "Your old man borrowed from people who don't send letters.")),
    ("14", "INT. VALE HOUSE - LIVING ROOM - DAY", 14, "3", 7, [1, 4], {"letters": 1},
     "Maggie shows Nora the bank letters hidden in Jack's desk.", None),
    ("15", "INT. VALE HOUSE - KITCHEN - DAY", 11, "3", 3, [1], {"samples": 1},
     "Nora calls Lucy and asks her to test a water sample from the Marianne's bilge.", None),
    ("16", "EXT. POINT REYES HEADLANDS - LIGHTHOUSE ROAD - DAY", 71, "3", 2, [1],
     {"hatchback": 1},
     "Nora drives out along the lighthouse road to find Walt Pruitt's cabin.", None),
    ("17", "EXT. POINT REYES HEADLANDS - CLIFF EDGE - DAY", 72, "3", 11, [1, 12],
     {"flaregun": 1, "wind": 1},
     "Walt, half deaf, tells Nora that Jack was going out to meet someone at sea.",
     (12, "Jack went out to meet somebody. Said it was the last time.")),
    ("18", "EXT. VALE HOUSE - FRONT PORCH - DAY", 13, "3", 3, [1, 9], {"compass": 1},
     "Junie gives Nora her grandfather's old brass compass.", None),
    ("19", "INT. COUNTY MORGUE - AUTOPSY ROOM - DAY", 91, "4", 6, [1, 2, 11], {"body": 1},
     "A body has washed ashore. Dr. Anand prepares Nora and Tom for what they will see.", None),
    ("20", "INT. COUNTY MORGUE - AUTOPSY ROOM - LATER", 91, "4", 9, [1, 3, 11], {"body": 1},
     "Anand points out a head wound that the sea did not make.",
     (11, "This happened before he went into the water.")),
    ("21", "INT. ANCHOR TAVERN - BAR - NIGHT", 41, "4", 4, [1, 8],
     {"patrons": 8, "jukebox": 1},
     "Nora watches Ray Calder hold court at the bar.", None),
    ("22", "INT. ANCHOR TAVERN - BACK ROOM - NIGHT", 42, "4", 5, [1, 8, 10], {"cash": 1},
     "Through a half-open door, Nora sees Ray counting cash with Deputy Sims.", None),
    ("23", "INT. ANCHOR TAVERN - BAR - CONTINUOUS", 41, "4", 3, [1, 8], {},
     "Ray spots her and buys her a drink she does not want.",
     (8, "On the house. For Jack.")),
    ("24", "EXT. ST. BRENDAN'S CHURCH - CEMETERY - DAY", 52, "5", 12, [1, 2, 3, 4, 7, 9],
     {"mourners": 20, "funeral": 26, "wreath": 1, "crane": 1},
     "The funeral. Father Dunne speaks, the town turns out, and Hollis stands apart.", None),
    ("25", "INT. ST. BRENDAN'S CHURCH - NAVE - DAY", 51, "5", 7, [1, 7],
     {"candles": 1, "funeral": 1},
     "After the service, Father Dunne tells Nora that Jack came to confession the week "
     "he died.",
     (7, "He asked me whether a man can pay off one debt by paying someone else's.")),
    ("26", "INT. SHERIFF STATION - BULLPEN - NIGHT", 31, "5", 6, [1, 3, 10],
     {"deputies": 2},
     "Nora brings the autopsy finding to Hollis; he reopens the case, reluctantly.", None),
    ("27", "INT. SHERIFF STATION - HOLLIS'S OFFICE - NIGHT", 32, "5", 5, [1, 3], {},
     "Hollis shows Nora the Coast Guard chart of the Marianne's drift.", None),
    ("28", "EXT. VALE HOUSE - FRONT PORCH - NIGHT", 13, "5", 2, [4], {},
     "Maggie, alone, smokes the cigarette she gave up twenty years ago.", None),
    ("29", "INT. VALE HOUSE - KITCHEN - NIGHT", 11, "5", 8, [1, 2], {},
     "Tom admits he crewed for his father the night the Marianne went out.",
     (2, "I was on the boat, Nora. He put me ashore at Tomales and went back out.")),
    ("30", "EXT. SALT HARBOR MARINA - DOCK C - MORNING", 22, "6", 4, [1, 5],
     {"skiff": 1, "slicker": 1},
     "Nora and Ezra ready the harbor patrol skiff.", None),
    ("31", "INT. HARBORMASTER'S OFFICE - MORNING", 21, "6", 5, [1, 5],
     {"logbook": 1, "clutter": 1},
     "Ezra plots the drift backward from where the Marianne was found.", None),
    ("32", "INT. VALE HOUSE - NORA'S BEDROOM - NIGHT", 12, "5", 3, [1], {"logbook": 1},
     "Nora reads her father's logbook by flashlight.", None),
    ("33", "INT. SHERIFF STATION - HOLDING CELL - DAY", 33, "6", 7, [1, 8], {"bruise": 1},
     "Ray Calder, locked up after the tavern fight, tells Nora to look at the sheriff.",
     (8, "Ask Hollis who Jack was paying.")),
    ("34", "INT. VALE HOUSE - LIVING ROOM - NIGHT", 14, "5", 10, [1, 4], {},
     "Maggie and Nora finally talk about why Nora left.", None),
    ("35", "INT. ANCHOR TAVERN - BAR - NIGHT", 41, "5", 6, [2, 8],
     {"fight": 1, "dbl_tom": 1, "patrons": 10, "bruise": 1},
     "Tom confronts Ray; it turns into a fight.", None),
    ("36", "INT. ANCHOR TAVERN - BAR - LATER", 41, "5", 3, [2, 8, 10], {"patrons": 10},
     "Deputy Sims breaks up the fight and arrests Ray, not Tom.", None),
    ("37", "EXT. OPEN WATER - DAY", 83, "6", 2, [1, 5], {"skiff": 1, "camboat": 1},
     "The skiff heads out past the breakwater.", None),
    ("38", "EXT. OPEN WATER - DAY", 83, "6", 10, [1, 5], {"skiff": 1, "camboat": 1},
     "MONTAGE: the search grid, gulls, Ezra's charts, Nora's hope fading.", None),
    ("39", "EXT. THE MARIANNE - DECK - DAY", 81, "6", 6, [1],
     {"thermos": 1, "marianne": 1, "slicker": 1},
     "Nora boards the towed Marianne and finds a second coffee cup.", None),
    ("40", "INT. THE MARIANNE - WHEELHOUSE - DAY", 82, "6", 4, [1],
     {"radio": 1, "marianne": 1},
     "In the wheelhouse Nora finds the radio set to a channel nobody uses.", None),
    ("41", "EXT. THE MARIANNE - DECK - DAY", 81, "6", 7, [1, 5],
     {"overboard": 1, "dbl_nora": 1, "wind": 1, "rain": 1, "housing": 1, "wetdown": 1,
      "marianne": 1, "skiff": 1},
     "A squall hits; Nora slips and goes overboard.", None),
    ("42", "EXT. OPEN WATER - DAY", 83, "6", 4, [1, 5],
     {"cut": 1, "wetdown": 1, "skiff": 1, "camboat": 1},
     "Ezra hauls Nora into the skiff.",
     (5, "Hold on to me. Don't you let go.")),
    ("43", "EXT. SALT HARBOR MARINA - DOCK C - DAY", 22, "6", 5, [1, 3, 5],
     {"cruiser": 1, "cut": 1},
     "Back at the dock, Hollis is waiting.", None),
    ("44", "INT. MARINE RESEARCH LAB - DAY", 61, "6", 6, [6],
     {"techs": 2, "samples": 1, "labcoats": 1},
     "Lucy runs Nora's bilge sample: diesel, cut with something that is not fuel.", None),
    ("45", "INT. MARINE RESEARCH LAB - NIGHT", 61, "6", 3, [6], {},
     "Lucy calls Nora: the residue matches an outboard mix the county uses.",
     (6, "It's the same mix they run in the county boats.")),
    ("46", "EXT. POINT REYES HEADLANDS - CLIFF EDGE - NIGHT", 72, "6", 7, [1, 12],
     {"flaregun": 1, "flare": 1, "wind": 1},
     "Nora meets Walt again; a flare goes up out at sea.", None),
    ("47", "EXT. POINT REYES HEADLANDS - CLIFF EDGE - CONTINUOUS", 72, "6", 5, [1, 12],
     {"cliff": 1, "dbl_nora": 1, "wind": 1},
     "Someone shoves Walt toward the edge; Nora catches him.", None),
    ("48", "EXT. VALE HOUSE - FRONT PORCH - NIGHT", 13, "6", 6, [1, 3], {"cruiser": 1},
     "Hollis arrives to take Nora's statement; she no longer trusts him.", None),
    ("49", "INT. SHERIFF STATION - HOLLIS'S OFFICE - NIGHT", 32, "6", 4, [1], {},
     "Nora searches Hollis's desk and finds the harbor patrol fuel logs.", None),
    ("50", "INT. SHERIFF STATION - BULLPEN - NIGHT", 31, "6", 5, [1, 3, 10], {},
     "Sims catches her; Hollis lets her go.", None),
    ("51", "EXT. ST. BRENDAN'S CHURCH - CEMETERY - NIGHT", 52, "7", 4, [1, 7],
     {"candles": 1},
     "Nora at her father's grave; Father Dunne brings her tea.", None),
    ("52", "INT. ST. BRENDAN'S CHURCH - NAVE - NIGHT", 51, "7", 9, [1, 3], {"candles": 1},
     "Hollis confesses: Jack was paying off Sims, and Sims took the skiff out that night.",
     (3, "I looked the other way for ten years. Your father stopped looking.")),
    ("52A", "INT. ST. BRENDAN'S CHURCH - NAVE - CONTINUOUS", 51, "7", 2, [1, 3, 10], {},
     "Sims appears in the doorway.", None),
    ("53", "EXT. ST. BRENDAN'S CHURCH - CEMETERY - NIGHT", 52, "7", 4, [3, 10],
     {"cruiser": 1},
     "Sims runs between the graves; Hollis lets him go, then calls it in.", None),
    ("54", "EXT. VALE HOUSE - FRONT PORCH - DAY", 13, "8", 4, [1, 2], {"bruise": 1},
     "Tom, hung over and ashamed, apologizes to Nora.", None),
    ("55", "EXT. VALE HOUSE - YARD - DAY", 15, "8", 2, [1, 9], {"bosun": 1},
     "Junie and Nora teach Bosun to fetch.", None),
    ("56", "INT. VALE HOUSE - KITCHEN - DAY", 11, "8", 7, [1, 2, 4, 9], {},
     "The family at breakfast; Maggie clears Jack's place at last.", None),
    ("57", "INT. VALE HOUSE - LIVING ROOM - DAY", 14, "8", 5, [1, 2, 3, 4], {"uniform": 1},
     "Hollis comes to tell them Sims was picked up in Eureka.", None),
    ("58", "EXT. ST. BRENDAN'S CHURCH - CEMETERY - DAY", 52, "8", 2, [1], {"compass": 1},
     "Nora leaves her father's compass on the grave.", None),
    ("59", "EXT. SALT HARBOR MARINA - DOCK C - DAY", 22, "8", 4, [1, 5], {"marianne": 1},
     "Ezra hands Nora the Marianne's keys.",
     (5, "She's yours now. Your father would want her working.")),
    ("60", "EXT. OPEN WATER - DAY", 83, "8", 2, [1], {"marianne": 1, "camboat": 1},
     "Nora takes the Marianne out alone, into clear water.", None),
]

# A strip that the script does not hold: a second-unit aerial.
AERIAL = ("X1", "EXT. SALT HARBOR - ESTABLISHING - MORNING", 83, "6", None, [],
          {"camboat": 1},
          "Aerial of the harbor and the fleet heading out (second unit drone).", None)

OMITTED_SCENES = {"12"}
# Night scenes shot in daylight and darkened in the grade.
DAY_FOR_NIGHT = {"1"}
# Combined strips: head scene -> further parts.
COMBINED = {"21": ["23"], "52": ["52A"]}
# Override page length and time (hours, minutes, seconds) for the montage.
OVERRIDES = {"38": ("1-2/8", (0, 1, 45))}
# Strips whose screen time override is the explicit "not set" value -1.
TIME_NOT_SET = {"2", "24"}
# Own strip colours (text, fill) instead of the colour table.
OWN_COLOURS = {"38": (rgb(0, 0, 0), rgb(255, 200, 120))}

# The shooting days in board order: date, scenes, crew call (minutes), weather, day flags WRSB.
START = datetime.date(2027, 5, 17)
DAYS = [
    (datetime.date(2027, 5, 17), ["2", "3", "44", "45"], 7 * 60,
     "Overcast, clearing by noon. High 66F / Low 50F. Interior stage day.", "NNNN"),
    (datetime.date(2027, 5, 18), ["7", "8", "26", "27", "49"], 7 * 60,
     "Sunny and mild. High 71F / Low 52F. Light west wind.", "NNNN"),
    (datetime.date(2027, 5, 19), ["19", "20", "33", "50"], 7 * 60 + 30,
     "Patchy morning fog, then sun. High 69F / Low 51F. All work on Stage 2 at Mare Island.",
     "YNNN"),
    (datetime.date(2027, 5, 20), ["21", "35", "36", "22"], 15 * 60,
     "Clear evening, cooling quickly after sunset. Low 48F overnight. Company works nights.",
     "NNYN"),
    (datetime.date(2027, 5, 21), ["9", "29", "34", "10", "32"], 15 * 60,
     "Clear night, light onshore breeze. Low 47F. Rain towers on standby, not needed.",
     "NNYN"),
    (datetime.date(2027, 5, 24), ["5", "13", "6", "31", "43"], 6 * 60 + 30,
     "Morning fog along the coast, burning off by 10 AM. High 62F / Low 49F. "
     "Northwest wind 10-15 mph in the afternoon.", "NNNN"),
    (datetime.date(2027, 5, 25), ["1", "37", "38", "39", "40"], 6 * 60,
     "Marine layer early, seas 2-3 ft. High 60F. Small craft advisory possible after 3 PM; "
     "marine coordinator to call the water at 2 PM.", "YYNN"),
    (datetime.date(2027, 5, 26), ["41", "42", "30", "59", "60", "X1"], 6 * 60,
     "Partly cloudy, seas 2 ft, wind 5-10 knots. High 61F / Low 48F.", "YYNN"),
    (datetime.date(2027, 5, 27), ["16", "4", "17", "46", "47"], 13 * 60,
     "Windy on the headlands, gusts to 30 mph. High 58F / Low 46F. Night work on the cliffs.",
     "NNNY"),
    (datetime.date(2027, 5, 28), ["24", "25", "51", "52", "53"], 12 * 60,
     "Sunny, turning cool in the evening. High 68F / Low 50F.", "NNNN"),
    (datetime.date(2027, 6, 1), ["18", "54", "55", "11", "28", "48"], 12 * 60,
     "Sun, then fog in the evening. High 65F / Low 50F. Rain towers for scene 11.", "NNNN"),
    (datetime.date(2027, 6, 2), ["56", "14", "15", "57", "58"], 11 * 60,
     "Clear and warm. High 72F / Low 51F.", "NNNN"),
]
REHEARSAL_DAY = datetime.date(2027, 5, 14)
TRAVEL_DAY = datetime.date(2027, 5, 22)
HOLIDAY = datetime.date(2027, 5, 31)
SHOT_DAYS = 3  # days already shot and logged

# Crew jobs only on some days (day numbers); every other job works every day.
JOB_DAYS = {"marine": {6, 7, 8}, "stunts": {4, 7, 8, 9}, "medic": {4, 7, 8, 9},
            "sfx": {5, 7, 8, 9, 11}, "wrangler": {6, 8, 11}}

# Crew call offsets (minutes before the crew call) by job key.
EARLY_CALL = {"transpo": 60, "driver": 60, "makeup": 45, "hair": 45, "costume": 45,
              "costumer": 45, "ad2": 30, "props": 15, "gaffer": 15, "keygrip": 15, "bbe": 15,
              "dolly": 15, "locations": 30}

CITIES = [("San Rafael", "94901"), ("Petaluma", "94952"), ("Novato", "94945"),
          ("Oakland", "94610"), ("San Francisco", "94110"), ("Berkeley", "94703"),
          ("Sausalito", "94965"), ("Santa Rosa", "95404"), ("Alameda", "94501"),
          ("Mill Valley", "94941")]
STREETS = ["Laurel Street", "Harbor Drive", "Grand Avenue", "Fourth Street", "Redwood Road",
           "Bayview Terrace", "Magnolia Avenue", "Shoreline Court", "Clement Street",
           "Monterey Boulevard", "Olive Avenue", "Pacific Way"]
AREA = {"San Rafael": "415", "Petaluma": "707", "Novato": "415", "Oakland": "510",
        "San Francisco": "415", "Berkeley": "510", "Sausalito": "415", "Santa Rosa": "707",
        "Alameda": "510", "Mill Valley": "415"}


# ----------------------------------------------------------------------------------------------


def day_record(date, times):
    """The fixed-column day record of a separator: date and six times, 10 columns each."""
    fields = [stored(date) if date else ""] + list(times)
    return "".join(f[:10].ljust(10) for f in fields)


def scene_key(number):
    digits = ""
    for ch in number:
        if ch.isdigit():
            digits += ch
        else:
            break
    return (int(digits) if digits else 10 ** 9, number[len(digits):])


def sun_minutes(date):
    # Around the Point Reyes coast in late May: sunrise near 5:55, sunset near 8:20, each day
    # a little longer.
    k = (date - datetime.date(2027, 5, 14)).days
    return 5 * 60 + 58 - k // 2, 20 * 60 + 14 + (k * 2) // 3


def sunrise_sunset(date):
    rise, sets = sun_minutes(date)
    return clock(rise), clock(sets)


# --- The script's fuller scenes (script printing) ----------------------------------------------
# Paragraphs added after a scene's heading, description and first line of dialogue: (line type,
# text), line types as in SYSDATA64 (2 action, 3 parenthetical, 4 character, 5 dialogue,
# 6 transition). Written for the demo.
SCRIPT_EXTRA = {
    "2": [
        (2, "Nora peels off her gloves, one finger at a time, and takes the phone."),
        (4, "NORA"),
        (5, "Tom. I'm in the middle of a count."),
        (2, "She listens. The color leaves her face. Lucy sets down the sample tray."),
    ],
    "3": [
        (4, "LUCY"),
        (5, "Go. I'll finish the count and lock up. Call me when you know something."),
        (4, "NORA"),
        (3, "(already walking)"),
        (5, "He's been out in worse than this. He's been out in worse than this every winter "
            "since I was six."),
    ],
    "5": [
        (2, "Gulls wheel over the pilings. Six fishermen in oilskins stand at the foot of the "
            "gangway, not quite watching. Tom comes down the dock with two coffees."),
        (4, "TOM"),
        (5, "You made good time."),
        (4, "NORA"),
        (5, "Where is he, Tom?"),
        (2, "Tom hands her a coffee. She doesn't drink it."),
        (4, "TOM"),
        (5, "The Coast Guard found her eleven miles out, engine off, lights on, nobody aboard. "
            "The radio was still set to channel sixteen. His jacket was on the hook by the "
            "wheel. His boots were by the hatch, side by side, the way he always leaves them "
            "when he goes below."),
        (3, "(beat)"),
        (5, "Dad never goes below when he's alone on the water. You know that. He says the "
            "boat talks to you and you have to be on deck to hear her. So either he went below "
            "for something he couldn't do without, or somebody else was aboard who didn't know "
            "the rules."),
        (4, "NORA"),
        (5, "Or he went over the side."),
        (4, "TOM"),
        (5, "In his socks? In flat water? Ezra says the sheriff had his mind made up before the "
            "boat was tied off. Accident, he says. Tragic. Case closed by lunch."),
        (2, "Nora looks past him at the Marianne, wrapped in yellow tape like a present nobody "
            "wants."),
        (4, "NORA"),
        (5, "I want to go aboard."),
        (4, "TOM"),
        (5, "They won't let you."),
        (4, "NORA"),
        (5, "I didn't ask them."),
    ],
    "8": [
        (2, "Hollis leans back until the chair complains. Framed photographs of record catches "
            "cover the wall behind him."),
        (4, "HOLLIS"),
        (5, "Your father was a good man and a careful sailor, and careful sailors drown every "
            "year on this coast. I'm sorry, Nora. I truly am."),
        (4, "NORA"),
        (5, "His boots were on deck."),
        (4, "HOLLIS"),
        (3, "(gently)"),
        (5, "Men take their boots off to swim."),
        (4, "NORA"),
        (5, "He couldn't swim. Forty years on the water and he never learned. He said it was "
            "bad luck to plan for leaving the boat."),
        (2, "Hollis has nothing to say to that. He reaches for a pen he doesn't need."),
    ],
    "9": [
        (2, "Candles on the table; the power is out again. Maggie sets down a pot of chowder "
            "nobody will eat. Junie, nine, counts the spoons."),
        (4, "MAGGIE"),
        (5, "We'll say grace. Your father would want grace."),
        (4, "JUNIE"),
        (5, "Is Grandpa coming home for dinner?"),
        (2, "Silence. Tom looks at Nora. Nora looks at the candle."),
        (4, "NORA"),
        (5, "Not tonight, Junie."),
    ],
    "20": [
        (2, "Dr. Anand lowers the sheet. Hollis keeps his eyes on the clipboard."),
        (4, "DR. ANAND"),
        (5, "There's water in the lungs, but not enough, and the bruising on the wrists came "
            "before he went in. Somebody held him. Not for long, but hard."),
        (4, "HOLLIS"),
        (5, "Could be from the lines. Fishermen get tangled."),
        (4, "DR. ANAND"),
        (3, "(flat)"),
        (5, "Lines don't leave thumbprints, Sheriff."),
        (2, "Nora steps out from the doorway. She has heard all of it."),
    ],
    "24": [
        (2, "Wind off the water tugs at the mourners' coats. Father Dunne closes the book. The "
            "empty grave waits; there is no body to put in it, only a box of his father's "
            "things."),
        (4, "FATHER DUNNE"),
        (5, "We commit to the sea what the sea has already taken, and we ask it, for once, to "
            "be gentle."),
        (2, "Maggie drops a handful of earth. Junie drops a shell. Across the cemetery, at the "
            "fence, Hollis stands with his hat in his hands and doesn't come closer."),
    ],
    "52": [
        (2, "Nora waits in the last pew. Candles gutter along the side altar. Hollis comes in "
            "out of the rain and doesn't take his hat off."),
        (4, "HOLLIS"),
        (5, "You shouldn't have called me here."),
        (4, "NORA"),
        (5, "You knew. The night the Marianne came in, you knew whose boat was tied up next to "
            "her at the fuel dock and you knew why."),
        (4, "HOLLIS"),
        (3, "(quiet)"),
        (5, "I knew it would ruin a lot of people to say so."),
    ],
    "52A": [
        (4, "NORA"),
        (5, "It ruined one already."),
        (2, "Behind them the side door opens. Deputy Sims, soaked through."),
    ],
}

def break_speech_before(script_rows, page_of_row, number, text):
    """Starts the next page at the scene's paragraph with the text: a speech that runs over."""
    at = next(k for k, (n, _, t) in enumerate(script_rows) if n == number and t == text)
    page = page_of_row[at]
    for k in range(at, len(page_of_row)):
        if page_of_row[k] != page:
            break
        page_of_row[k] = str(int(page) + 1)


# The script supervisor's marks: for the printed take of each scene shot on these days, a frame
# over the scene's paragraphs; where the scene has dialogue, a close-up frame over the dialogue.
MARKED_DAYS = (1, 2, 3)
MARK_COLORS = [rgb(200, 0, 0), rgb(0, 60, 200), rgb(0, 130, 60)]


def supervisor_marks(sql, takes_logged, scene_rows):
    """SSMARKS rows for the printed takes of MARKED_DAYS (scene_rows: scene -> [(seq, type)])."""
    sql.comment("Script supervisor's marks over the lined script")
    recid = 0
    for take_id, number, tk, takes, day in takes_logged:
        if day not in MARKED_DAYS or tk != takes or number not in scene_rows:
            continue
        rows = scene_rows[number]
        color = MARK_COLORS[day % len(MARK_COLORS)]
        recid += 1
        sql.insert("SSMARKS", {"RECID": recid, "SSPARENT": take_id, "SEQ_START": rows[0][0],
                               "SEQ_END": rows[-1][0], "LABEL": f"{number}/{tk} WIDE",
                               "DRAWWIDTH": 15, "DRAWSTYLE": 0, "FILLCOLOR": color,
                               "FILLSTYLE": 1})
        speech = [seq for seq, linetype in rows if linetype in (3, 4, 5)]
        if len(speech) >= 4:
            recid += 1
            sql.insert("SSMARKS", {"RECID": recid, "SSPARENT": take_id, "SEQ_START": speech[0],
                                   "SEQ_END": speech[-1], "LABEL": f"{number}/{tk} CU",
                                   "DRAWWIDTH": 10, "DRAWSTYLE": 2, "FILLCOLOR": color,
                                   "FILLSTYLE": 1})


# The script supervisor's daily report: the takes sent to the editor (by day, scene and take
# counted back from the printed one: 0 the print, 1 the take before it) with their notes, marks and
# chyron numbers, those also shown on the cover, and a take answering the one before it.
EDITOR_TAKES = {
    (1, "2", 0): {"note": "Print. Lucy's phone rings on cue; hold the tail for Nora's look.",
                  "marks": "Sample tray in Nora's left hand; phone face down on the bench.",
                  "chyron": "C-101", "cover": True},
    (1, "44", 0): {"note": "Print. Clean pass; the dolly bump at 00:31 is out of frame.",
                   "chyron": "C-102"},
    (2, "7", 0): {"note": "Print. Sims fumbles the file on purpose - keep it.",
                  "marks": "Incident report in the blue folder; coffee mug half full.",
                  "chyron": "C-201", "cover": True},
    (2, "26", 0): {"note": "Print. Best for the wide; focus buzz on the last line.",
                   "chyron": "C-202"},
    (3, "19", 0): {"note": "Print. Nora's hand shakes on the sheet - use it for the insert.",
                   "marks": "Sheet folded back to the shoulders; Tom stands camera left of Nora. "
                            "Anand's gloves on from the head of the take.",
                   "chyron": "C-301", "cover": True},
    (3, "20", 1): {"note": "Alternate reading of the blue-page speech, softer.",
                   "chyron": "C-302"},
    (3, "20", 0): {"note": "Print. Blue-page speech; Anand's new line lands at 00:41. Cut "
                           "with the take before it.",
                   "marks": "Anand takes her glasses off on 'before he went into the water'.",
                   "qa": True, "chyron": "C-303"},
    (3, "33", 0): {"note": "Print. Ray's line through the bars; hold the tail for Nora's exit.",
                   "marks": "Ray's bruise on the right cheek; cell door closed throughout.",
                   "chyron": "C-304", "cover": True},
}
# Video-assist frames kept in the project: the morgue scene's locked snapshot and, named for its
# scene and take, the holding cell's printed take.
VIDEO_ASSIST_FRAMES = [(4, "sc19_tk2.png", "morgue", True), (5, "33_TK4.png", "cell", False)]
# Note lines kept for the people on camera: wardrobe, props and continuity to watch.
ON_CAMERA_NOTES = {
    1: ["Yellow slicker over the grey sweater; hood down indoors.", "Wedding ring, left hand.",
        "Cut on the left palm (make-up) from sc 12 on.", ""],
    2: ["Navy pea coat, collar up.", "Watch on the right wrist.", "", ""],
    3: ["Uniform, badge left; hat off indoors.", "Carries the case file from sc 19.", "", ""],
    8: ["Red cap, worn backwards after the fight.", "Bruise on the right cheek (sc 31 on).",
        "Limps on the right leg.", ""],
    10: ["Uniform; radio on the left shoulder.", "", "", ""],
    11: ["Reading glasses on a chain; off after 'before he went into the water'.",
         "Blue-page dialogue in sc 20.", "", ""],
}
# The header and chyron values entered for the production (unlisted names stay empty).
SHEET_HEADER = {"EVENT": "Salt Harbor - principal photography, Lanternfish Pictures",
                "TOPIC": "Stage days at Mare Island", "LIVE": "No (recorded)",
                "CREWCHIEF": "A. Holm", "TYPEDBY": "M. Ostrowski",
                "SHOOTSHEETER": "M. Ostrowski", "CHECKEDBY": "K. Mayfield"}
SHEET_CHYRONS = {"PROGRAMNUM": PROD_NUMBER, "DIRECTORY": "Lanternfish Pictures editorial",
                 "NEXTNET1": "Dailies net A (Avid bay 2)", "NEXTNET2": "Dailies net B (sound)",
                 "INFO1": "Salt Harbor - stage block", "DLTOPIC": "Morgue and holding cell",
                 "DLLOCATION": "Stage 2, Mare Island", "DLSPONSOR": "Lanternfish Pictures",
                 "WEB": "dailies.lanternfish.example/salt-harbor", "DATEDICON": "Y"}


def frame_png(kind):
    """A 4:3 video-assist frame: the morgue's steel table, or the holding cell's bars."""
    def pixel(x, y):
        if y >= 108:
            return (0, 0, 0) if not (6 <= x < 70 and 111 <= y < 117) else (230, 230, 230)
        if kind == "morgue":
            if 30 <= x < 130 and 62 <= y < 72:
                return (190, 198, 205)  # steel table
            if 36 <= x < 124 and 54 <= y < 62:
                return (225, 228, 232)  # the sheet
            if (36 <= x < 40 or 120 <= x < 124) and 72 <= y < 100:
                return (120, 126, 132)  # legs
            if 64 <= x < 96 and y < 16:
                return (240, 244, 230)  # lamp
            return (70, 92, 110) if y < 80 else (52, 60, 66)
        if x % 20 < 4 and 10 <= y < 100:
            return (60, 60, 64)  # bars
        if 70 <= x < 90 and 40 <= y < 100:
            return (150, 40, 40) if y < 48 else (90, 80, 70)  # red cap, figure
        return (150, 140, 110) if y < 100 else (80, 76, 70)

    return png(160, 120, pixel)


def editor_fields(day, number, take, takes):
    """The take log's editor-notes columns of one take (TAKENOTES only when it has its own)."""
    marked = EDITOR_TAKES.get((day, number, takes - take), {})
    fields = {"NOTETOEDITOR": bool(marked), "SHOWONCOVERPAGE": marked.get("cover", False),
              "SSMARKS": marked.get("marks", ""), "QAWITHPREVIOUS": marked.get("qa", False),
              "CHYRON_NUM": marked.get("chyron", "")}
    if "note" in marked:
        fields["TAKENOTES"] = marked["note"]
    return fields


def editor_notes_data(sql, attr):
    """The frames, the on-camera notes and the header and chyron values of the daily report."""
    sql.comment("Video-assist frames (IMAGES type 3), one kept zipped")
    for image_id, name, kind, compressed in VIDEO_ASSIST_FRAMES:
        data = frame_png(kind)
        sql.insert("IMAGES", {"IMAGEID": image_id, "TYPE": 3, "CATEGORY": None,
                              "ATTRIBUTE": None, "NAME": name, "COMPRESSED": compressed,
                              "IMAGE": zipped(name, data) if compressed else data})
    sql.comment("Note lines of the people on camera")
    for num, lines in ON_CAMERA_NOTES.items():
        row = {"KEY": "ATTRIBNOTES", "XREFNUM": attr[f"cast{num}"]}
        row.update({f"DATA{i}": text for i, text in enumerate(lines, start=1)})
        sql.insert("DATA", row)
    sql.comment("Path registry: header and chyron values of the supervisor's daily report")
    recid = 3
    sql.insert("DATAPATHS", {"RECID": 1, "PARENT": 0, "NAME": "SYSDATA"})
    for node, values in [(2, SHEET_HEADER), (3, SHEET_CHYRONS)]:
        sql.insert("DATAPATHS", {"RECID": node, "PARENT": 1,
                                 "NAME": "FREERUNHEADER" if node == 2 else "FREERUNCHYRON"})
        for name, value in values.items():
            recid += 1
            sql.insert("DATAPATHS", {"RECID": recid, "PARENT": node, "NAME": name})
            sql.insert("DATAVALUES", {"PARENT": recid, "DATA": value})


def main():
    sql = Sql()
    w = sql.out
    w.write("-- The demo project \"Salt Harbor\": a small feature film, 12 shooting days.\n")
    w.write("-- Made by demo/make_demo.py; change the generator and run it again rather than\n")
    w.write("-- editing these rows by hand.\n")
    w.write("BEGIN;\n")

    # --- Project data ------------------------------------------------------------------------
    sql.comment("Project title (DATA1 title, DATA2 episode, DATA3 production number), company")
    sql.insert("DATA", {"KEY": "[*PROJECT_TITLE*]", "SUBKEY": "", "DATA1": TITLE,
                        "DATA2": EPISODE, "DATA3": PROD_NUMBER})
    sql.insert("DATA", {"KEY": "[*PRODUCTION_COMPANY*]", "SUBKEY": "", "DATA1": COMPANY})

    sql.comment("Element categories and the breakdown item categories in display order")
    for seq, (num, caption, abbrev, ctype, band, text) in enumerate(CATEGORIES, start=1):
        sql.insert("CATEGORIES", {"CATEGORY": num, "DESCRIPT": caption, "ABBREV": abbrev,
                                  "TYPE": ctype})
        sql.insert("DATA", {"KEY": "[*BDITM*]", "SUBKEY": caption.upper(),
                            "SUBKEYUPLO": caption, "XREFNUM": num, "DATA1": str(band),
                            "DATA2": str(text), "DATA3": "LISTBOX", "SEQ_NUM": seq})
    sql.insert("CATEGORIES", {"CATEGORY": CREW, "DESCRIPT": "Crew", "ABBREV": "CREW", "TYPE": 2})
    sql.insert("CATEGORIES", {"CATEGORY": MISC, "DESCRIPT": "Misc", "ABBREV": "MISC", "TYPE": 0})
    sql.insert("DATA", {"KEY": "[*BDITM*]", "SUBKEY": "NOTES", "SUBKEYUPLO": "Notes",
                        "XREFNUM": NOTES, "DATA3": "TEXTBOX", "SEQ_NUM": len(CATEGORIES) + 1})

    # --- Addresses, people, phones -----------------------------------------------------------
    address_id = [0]

    def add_address(a1, a2, city, state, zipcode):
        address_id[0] += 1
        sql.insert("ADDRESSES", {"ADDRESSID": address_id[0], "ADDRESS1": a1, "ADDRESS2": a2,
                                 "CITY": city, "STATE": state, "ZIP": zipcode,
                                 "COUNTRY": "USA"})
        return address_id[0]

    people = {}  # key -> PERSONID
    person_id = [0]

    def add_person(key, name, company=False):
        first, middle, last = name
        person_id[0] += 1
        pid = person_id[0]
        city, zipcode = CITIES[pid % len(CITIES)]
        street = STREETS[(pid * 7) % len(STREETS)]
        addr = add_address(f"{100 + pid * 37} {street}", "", city, "CA", zipcode)
        if company:
            row = {"PERSONID": pid, "LASTNAME": "Coastline Casting", "FIRSTNAME": "",
                   "MIDDLEINIT": "", "ADDRESSID": addr,
                   "EMAIL": "extras@coastline-casting.example"}
        else:
            row = {"PERSONID": pid, "LASTNAME": last, "FIRSTNAME": first, "MIDDLEINIT": middle,
                   "ADDRESSID": addr,
                   "EMAIL": f"{first.lower()}.{last.lower()}@example.com".replace(" ", "")}
        sql.insert("PEOPLE", row)
        area = AREA[city]
        sql.insert("PHONES", {"PERSONID": pid, "SEQ_NUM": 1, "PHONETYPE": "Cell",
                              "PHONE": f"({area}) 555-{100 + pid % 100:04d}"[:14]})
        if pid % 3 == 0:
            sql.insert("PHONES", {"PERSONID": pid, "SEQ_NUM": 2, "PHONETYPE": "Home",
                                  "PHONE": f"({area}) 555-{150 + pid % 50:04d}"})
        people[key] = pid
        return pid

    sql.comment("Locations and their sub-locations")
    location_of = {}
    for lid, name, descript, addr, subs in LOCATIONS:
        a = add_address(*addr)
        sql.insert("Locations", {"LOCATIONID": lid, "NAME": name, "DESCRIPT": descript,
                                 "ADDRESSID": a})
        for sid, sname in subs:
            sql.insert("SUBLOCS", {"SUBLOCID": sid, "LOCATIONID": lid, "DESCRIPT": sname,
                                   "ADDRESSID": a})
            location_of[sid] = lid

    sql.comment("People: cast, doubles, crew, the extras casting agency; addresses and phones")
    for num, character, actor in CAST:
        add_person(f"cast{num}", actor)
    for key, name in DOUBLES.items():
        add_person(key, name)
    add_person("casting", CASTING, company=True)
    jobs = []  # (key, title, department index or 0, seq in department)
    for dept_index, (dept, members) in enumerate(DEPARTMENTS, start=1):
        for seq, (title, key, name) in enumerate(members, start=1):
            add_person(key, name)
            jobs.append((key, title, dept_index, seq))
    for seq, (title, key, name) in enumerate(LOOSE_JOBS, start=1):
        add_person(key, name)
        jobs.append((key, title, 0, seq))
    add_person("driver2", SECOND_DRIVER)

    # --- Elements ----------------------------------------------------------------------------
    sql.comment("Breakdown elements: cast (SEQ_NUM the cast number), other categories, crew jobs")
    attr = {}  # key -> ATTRIBUTE
    attr_cat = {}
    for num, character, actor in CAST:
        a = 100 + num
        attr[f"cast{num}"] = a
        attr_cat[a] = 1
        sql.insert("ATTRIBUTES", {"ATTRIBUTE": a, "CATEGORY": 1, "SUBCAT1": 0,
                                  "DESCRIPT": character, "SEQ_NUM": num,
                                  "PAYMODE": 1 if num in DAY_PLAYERS else 0})
    for cat, items in ELEMENTS.items():
        for seq, (key, name) in enumerate(items, start=1):
            a = cat * 100 + seq
            attr[key] = a
            attr_cat[a] = cat
            sql.insert("ATTRIBUTES", {"ATTRIBUTE": a, "CATEGORY": cat, "SUBCAT1": 0,
                                      "DESCRIPT": name, "SEQ_NUM": seq, "PAYMODE": 0})
    sql.comment("Crew departments and jobs")
    for dept_index, (dept, members) in enumerate(DEPARTMENTS, start=1):
        sql.insert("SUBCATS", {"RECID": dept_index, "CATEGORY": CREW, "DESCRIPT": dept,
                               "SEQ_NUM": dept_index})
    for n, (key, title, dept_index, seq) in enumerate(jobs, start=1):
        a = 2000 + n
        attr[key] = a
        attr_cat[a] = CREW
        sql.insert("ATTRIBUTES", {"ATTRIBUTE": a, "CATEGORY": CREW, "SUBCAT1": dept_index,
                                  "DESCRIPT": title, "SEQ_NUM": seq + 10 * dept_index,
                                  "PAYMODE": 0})
    attr["preparer"] = 2101
    sql.insert("ATTRIBUTES", {"ATTRIBUTE": 2101, "CATEGORY": MISC, "SUBCAT1": 0,
                              "DESCRIPT": "Budget Preparer", "SEQ_NUM": 1, "PAYMODE": 0})

    sql.comment("Who plays or holds each element")
    for num, character, actor in CAST:
        sql.insert("PEOPLEATTRIBS", {"PERSONID": people[f"cast{num}"],
                                     "ATTRIBUTE": attr[f"cast{num}"], "DESCRIPT": "Actor"})
    for key in DOUBLES:
        sql.insert("PEOPLEATTRIBS", {"PERSONID": people[key], "ATTRIBUTE": attr[key],
                                     "DESCRIPT": "Double"})
    for key, title, dept_index, seq in jobs:
        sql.insert("PEOPLEATTRIBS", {"PERSONID": people[key], "ATTRIBUTE": attr[key],
                                     "DESCRIPT": title})
    sql.insert("PEOPLEATTRIBS", {"PERSONID": people["driver2"], "ATTRIBUTE": attr["driver"],
                                 "DESCRIPT": "Driver"})
    sql.insert("PEOPLEATTRIBS", {"PERSONID": people["accountant"],
                                 "ATTRIBUTE": attr["preparer"], "DESCRIPT": "Budget Preparer"})
    # Who answers for the elements of a category (the grouped duty lists).
    in_charge = {2: "casting", 4: "stunts", 5: "props", 7: "costume", 8: "makeup", 9: "setdec",
                 10: "sfx", 11: "wrangler", 12: "keygrip", 13: "mixer"}
    for cat, items in ELEMENTS.items():
        for key, name in items:
            if cat == 6:
                owner = "marine" if key in ("marianne", "skiff") else "transpo"
            elif cat == 3:
                continue
            else:
                owner = in_charge[cat]
            sql.insert("PEOPLEATTRIBS", {"PERSONID": people[owner], "ATTRIBUTE": attr[key],
                                         "DESCRIPT": "Responsible"})

    # --- Script ------------------------------------------------------------------------------
    scenes = {s[0]: s for s in SCENES}
    script_order = sorted(scenes, key=scene_key)
    strip_id = {number: n for n, number in enumerate(script_order, start=1)}
    strip_id[AERIAL[0]] = len(script_order) + 1
    scenes[AERIAL[0]] = AERIAL

    def is_night(number):
        # A heading that runs on (CONTINUOUS, LATER) keeps the time of day of the scene before.
        heading = scenes[number][1]
        if heading.endswith("CONTINUOUS") or heading.endswith("LATER"):
            return is_night(script_order[script_order.index(number) - 1])
        return heading.endswith("NIGHT") or heading.endswith("EVENING")

    def linecount(number):
        eighths = scenes[number][4]
        return 0 if eighths is None else eighths * 6 + 3

    # Paragraphs of each scene: heading, action, and a line of dialogue where there is one.
    lines_per_page = 48
    script_rows = []  # (scene, linetype, text)
    for number in script_order:
        _, heading, _, _, _, cast, _, desc, line = scenes[number]
        if number in OMITTED_SCENES:
            script_rows.append((number, 1, f"{number} OMITTED"))
            continue
        script_rows.append((number, 1, heading))
        script_rows.append((number, 2, desc))
        if line:
            speaker = CUES.get(line[0]) or CAST[line[0] - 1][1].split()[0]
            script_rows.append((number, 4, speaker))
            script_rows.append((number, 5, line[1]))
        if number == "5":
            script_rows.append((number, 2, "Nora doesn't answer. She ducks under the tape."))
        if number == "41":
            script_rows.append((number, 6, "SMASH CUT TO:"))
        script_rows.extend((number, linetype, text) for linetype, text in SCRIPT_EXTRA.get(number, []))

    # Pages: a scene of e eighths takes e/8 of a page; its paragraphs spread over its lines.
    per_scene = {}
    for number, linetype, text in script_rows:
        per_scene.setdefault(number, []).append((linetype, text))
    cursor = 0  # script lines so far (48 to a page)
    page_of_row = []
    row_scene = []
    inserted_page = None
    for number in script_order:
        rows = per_scene[number]
        length = 6 if number in OMITTED_SCENES else scenes[number][4] * 6
        if number == "52A":
            # Added in the blue revision on a locked script: an insert page after the page where
            # scene 52 ends; the next scene starts on the following page as it did before.
            inserted_page = page_of_row[-1] + "A"
            for k in range(len(rows)):
                page_of_row.append(inserted_page)
                row_scene.append(number)
            cursor = -(-cursor // lines_per_page) * lines_per_page
            continue
        for k in range(len(rows)):
            at = cursor + (length * k) // len(rows)
            page_of_row.append(str(at // lines_per_page + 1))
            row_scene.append(number)
        cursor += length
    break_speech_before(script_rows, page_of_row, "5", "(beat)")
    page_order = []
    for p in page_of_row:
        if p not in page_order:
            page_order.append(p)
    page_index = {p: i for i, p in enumerate(page_order, start=1)}
    revised_pages = {page_of_row[i] for i, s in enumerate(row_scene) if s in ("20", "52", "52A")}

    sql.comment("Script pages: locked white draft, blue revision on the pages of 20, 52, 52A")
    for p in page_order:
        created = 2 if p == inserted_page else 1
        revised = 2 if p in revised_pages else created
        sql.insert("PAGEINFO", {"SEQ_NUM": page_index[p], "PAGE": p, "CREATION_INDEX": created,
                                "REVISION_INDEX": revised, "LOCKED": True, "DELETED": False})

    sql.comment("Script paragraphs in script order")
    seq_range = {}
    for i, (number, linetype, text) in enumerate(script_rows):
        seq = i + 1
        first, last = seq_range.get(number, (seq, seq))
        seq_range[number] = (min(first, seq), max(last, seq))
        page = page_of_row[i]
        continued = i > 0 and row_scene[i - 1] == number and page_of_row[i - 1] != page
        mark = "*" if number in ("20", "52A") or (number == "52" and linetype == 5) else ""
        sql.insert("SCR", {"SEQ_NUM": seq, "LINETYPE": linetype, "ARTIFICIAL_HEADING": False,
                           "TEXT": text, "STRIPID": strip_id[number], "PAGE": page,
                           "PAGEINDEX": page_index[page], "SEQUENTIAL_PAGE": page_index[page],
                           "REVISION_MARK": mark, "SCCONT": continued, "DLGCONT": False})
    first_page = {}
    for i, number in enumerate(row_scene):
        first_page.setdefault(number, page_of_row[i])

    # --- The board ---------------------------------------------------------------------------
    board = []  # ("scene", number) or ("sep", kind, info)
    board.append(("sep", "1", REHEARSAL_DAY))
    for n, (date, numbers, call, weather, flags) in enumerate(DAYS, start=1):
        for number in numbers:
            board.append(("scene", number))
            for part in COMBINED.get(number, []):
                board.append(("scene", part))
        board.append(("sep", "2", n))
        if n == 5:
            board.append(("sep", "4", "END OF WEEK ONE"))
            board.append(("sep", "0", TRAVEL_DAY))
        if n == 10:
            board.append(("sep", "3", HOLIDAY))

    day_of_scene = {}
    for n, (_, numbers, _, _, _) in enumerate(DAYS, start=1):
        for number in numbers:
            day_of_scene[number] = n
            for part in COMBINED.get(number, []):
                day_of_scene[part] = n
    head_of = {part: head for head, parts in COMBINED.items() for part in parts}

    shoot_day_id = {n: n for n in range(1, SHOT_DAYS + 1)}  # SHOOTDAY.RECID of days shot
    sep_id = {}
    next_sep_id = 101
    seq_num = 0
    set_times = {}  # scene -> minutes of its estimated set time
    sql.comment("The strip board in board order: separators and scene strips")
    day_minutes = {}
    for entry in board:
        seq_num += 1
        if entry[0] == "sep":
            kind, info = entry[1], entry[2]
            sid = next_sep_id
            next_sep_id += 1
            row = {"STRIPID": sid, "SEQ_NUM": seq_num, "BOARD_STRIP": True,
                   "SEPARATOR_STRIP": True, "BDPARENT": 0}
            if kind == "2":
                date, numbers, call, weather, flags = DAYS[info - 1]
                rise, sets = sunrise_sunset(date)
                record = day_record(date, [clock(call), clock(call - 45), clock(call + 60),
                                           rise, sets, clock(call + 30)])
                first_sub = scenes[numbers[0]][2]
                row.update({"FLAGS": "2" + "".join("Y" if f == "Y" else "N" for f in flags),
                            "NAME": record, "DESC": weather,
                            "LOCATIONID": location_of[first_sub], "SUBLOCID": first_sub})
                sep_id[info] = sid
            elif kind == "4":
                row.update({"FLAGS": "4", "NAME": info, "DESC": ""})
            else:
                rise, sets = sunrise_sunset(info)
                if kind == "1":
                    record = day_record(info, [clock(9 * 60), clock(8 * 60 + 30), "",
                                               rise, sets, clock(9 * 60)])
                    desc = "Cast rehearsal and camera tests at the production office."
                    loc = (None, None)
                elif kind == "0":
                    record = day_record(info, [clock(12 * 60), clock(11 * 60 + 30), "",
                                               rise, sets, ""])
                    desc = "Company move to Bodega Bay after the night work. Trucks leave " \
                           "Mare Island at 1 PM; hotel check-in from 4 PM."
                    loc = (2, 22)
                else:
                    record = day_record(info, ["", "", "", rise, sets, ""])
                    desc = "Memorial Day - no work."
                    loc = (None, None)
                row.update({"FLAGS": kind + "NNNN", "NAME": record, "DESC": desc,
                            "LOCATIONID": loc[0], "SUBLOCID": loc[1]})
                sep_id[kind] = sid
            sql.insert("SCD", row)
            continue

        number = entry[1]
        s = scenes[number]
        _, heading, sub, storyday, eighths, cast, elems, desc, line = s
        day = day_of_scene[number]
        if number not in head_of:
            # Estimated set time: from the shooting call, about 12 minutes an eighth.
            start = day_minutes.get(day, DAYS[day - 1][2] + 60)
            if is_night(number) and heading.startswith("EXT") and number not in DAY_FOR_NIGHT:
                # Night exteriors wait for dark.
                start = max(start, sun_minutes(DAYS[day - 1][0])[1] + 30)
            set_times[number] = start
            total = eighths or 4
            for part in COMBINED.get(number, []):
                total += scenes[part][4]
            day_minutes[day] = start + 12 * total + 20
        words = heading.split()
        int_ext = "I" if words[0].startswith("INT") else "E"
        night = is_night(number)
        tied = number != AERIAL[0]
        first, last = seq_range.get(number, (-1, -1))
        head = head_of.get(number)
        bdparent = strip_id[head] if head else (strip_id[number] if number in COMBINED else 0)
        done = day <= SHOT_DAYS
        row = {"STRIPID": strip_id[number], "SEQ_NUM": seq_num, "BOARD_STRIP": True,
               "SEPARATOR_STRIP": False, "FLAGS": "", "NAME": heading, "DESC": desc,
               "BDPARENT": bdparent, "SCENENUM": number, "SC": pad(number.upper(), 10),
               "SEQ_START": first if tied else -1, "SEQ_END": last if tied else -1,
               "LINECOUNT": linecount(number), "OVERRIDEPAGES": "",
               "OVERRIDETIME": -1.0 if number in TIME_NOT_SET else None,
               "DAY_NITE": "N" if night else "D", "INT_EXT": int_ext,
               "LOCATIONID": location_of[sub], "SUBLOCID": sub, "STORYDAY": storyday,
               "MISC1": clock(set_times[number]) if number in set_times else "",
               "PAGE": first_page.get(number), "SETUPS": (eighths or 4) // 2 + 2,
               "SHOTSAVAIL": None, "OMITTED": False, "COMPLETED": done,
               "COMPLETIONDAYID": shoot_day_id[day] if done else None,
               "SHOOTDAYID": shoot_day_id[day] if done else None}
        if number in OVERRIDES:
            pages, (hh, mm, ss) = OVERRIDES[number]
            row["OVERRIDEPAGES"] = pages
            row["OVERRIDETIME"] = time_serial(hh, mm, ss)
        if number in OWN_COLOURS:
            row["FORECOLOR"], row["BACKCOLOR"] = OWN_COLOURS[number]
        if number == "19":
            row["LOCKED_SNAPSHOT"] = "sc19_tk2.png"
        sql.insert("SCD", row)

    sql.comment("Strips off the board: the omitted scene")
    for number in sorted(OMITTED_SCENES, key=scene_key):
        s = scenes[number]
        first, last = seq_range[number]
        sql.insert("SCD", {"STRIPID": strip_id[number], "SEQ_NUM": 0, "BOARD_STRIP": False,
                           "SEPARATOR_STRIP": False, "FLAGS": "", "NAME": s[1],
                           "DESC": "OMITTED", "BDPARENT": 0, "SCENENUM": number,
                           "SC": pad(number, 10), "SEQ_START": first, "SEQ_END": last,
                           "LINECOUNT": 6, "OVERRIDEPAGES": "", "DAY_NITE": "N",
                           "INT_EXT": "I", "LOCATIONID": location_of[s[2]],
                           "SUBLOCID": s[2], "STORYDAY": s[3], "PAGE": first_page[number],
                           "OMITTED": True, "COMPLETED": False})

    # --- Breakdown ---------------------------------------------------------------------------
    sql.comment("Breakdown links: elements per strip (combined strips on their head)")
    cast_days = {}  # cast number -> set of day numbers
    breakdown = {}  # (strip, category, element) -> number required, in first-seen order
    for number in script_order + [AERIAL[0]]:
        if number in OMITTED_SCENES:
            continue
        owner = head_of.get(number, number)
        _, _, _, _, _, cast, elems, _, _ = scenes[number]
        for c in cast:
            cast_days.setdefault(c, set()).add(day_of_scene[number])
        links = [(1, attr[f"cast{c}"], 1) for c in cast]
        links += [(attr_cat[attr[k]], attr[k], n) for k, n in elems.items()]
        if any(k in elems for k in ("overboard", "fight", "cliff")):
            links += [(CREW, attr["stunts"], 1), (CREW, attr["medic"], 1)]
        if day_of_scene[number] in JOB_DAYS["marine"] and (
                "skiff" in elems or "marianne" in elems or "camboat" in elems):
            links.append((CREW, attr["marine"], 1))
        if any(k in elems for k in ("rain", "fog", "wind", "flare")):
            links.append((CREW, attr["sfx"], 2 if "rain" in elems else 1))
        if "bosun" in elems:
            links.append((CREW, attr["wrangler"], 1))
        for cat, a, n in links:
            link = (strip_id[owner], cat, a)
            breakdown[link] = max(breakdown.get(link, 0), n)
    for (strip, cat, a), n in breakdown.items():
        sql.insert("BD", {"STRIPID": strip, "CATEGORY": cat, "ATTRIBUTE": a, "NUMREQUIRED": n})

    sql.comment("Crew assigned to each shooting day (on the day break strip)")
    for n in range(1, len(DAYS) + 1):
        for key, title, dept_index, seq in jobs:
            if key in JOB_DAYS and n not in JOB_DAYS[key]:
                continue
            sql.insert("ASSIGNMENTS", {"STRIPID": sep_id[n], "ATTRIBUTE": attr[key],
                                       "PERSONID": people[key]})
            if key == "driver":
                sql.insert("ASSIGNMENTS", {"STRIPID": sep_id[n], "ATTRIBUTE": attr[key],
                                           "PERSONID": people["driver2"]})

    # --- Call times --------------------------------------------------------------------------
    sql.comment("Call times: XREFNUM the day break strip, XREFNUM2 the element; DATA1 holds "
                "pick-up/call, make-up and rehearsal in 10 columns each")
    for n in (1, 2, 3, 6, 7):
        date, numbers, call, weather, flags = DAYS[n - 1]
        day_scenes = [x for num in numbers for x in [num] + COMBINED.get(num, [])]
        called = sorted({c for x in day_scenes for c in scenes[x][5]})
        for order, c in enumerate(called):
            makeup = call - 30 + order * 15
            remarks = "Minor - tutor and guardian on set" if c == 9 else (
                "Report to base camp" if n >= 6 else "Pick up at hotel")
            sql.insert("DATA", {"KEY": "[*CALLTIME*]", "XREFNUM": sep_id[n],
                                "XREFNUM2": attr[f"cast{c}"],
                                "DATA1": clock(makeup - 30).ljust(10) + clock(makeup).ljust(10) +
                                clock(call + 60).ljust(10),
                                "DATA2": remarks, "DATA3": f"0{c:02d}"})
        extras = {}
        for x in day_scenes:
            for k, cnt in scenes[x][6].items():
                if attr_cat.get(attr[k]) in (2, 3):
                    extras[k] = max(extras.get(k, 0), cnt)
        for k in extras:
            sql.insert("DATA", {"KEY": "[*CALLTIME*]", "XREFNUM": sep_id[n],
                                "XREFNUM2": attr[k], "DATA1": clock(call + 15).ljust(10),
                                "DATA2": "Report to extras holding", "DATA3": "500"})
        for key, title, dept_index, seq in jobs:
            if key in JOB_DAYS and n not in JOB_DAYS[key]:
                continue
            sql.insert("DATA", {"KEY": "[*CALLTIME*]", "XREFNUM": sep_id[n],
                                "XREFNUM2": attr[key],
                                "DATA1": clock(call - EARLY_CALL.get(key, 0)).ljust(10),
                                "DATA2": "", "DATA3": f"{dept_index:02d}{seq:02d}"})

    # --- Settings rows -----------------------------------------------------------------------
    sql.comment("Settings rows")
    sql.insert("DATA", {"KEY": "SYSDATA16", "SUBKEY": "YYNNN"})
    sql.insert("DATA", {"KEY": "SYSDATA25", "DATA1": "YNNNNNY", "SEQ_NUM": 0})
    sql.insert("DATA", {"KEY": "SYSDATA41", "SUBKEY": "PRODUCTION OFFICE",
                        "SUBKEYUPLO": "Bodega Bay",
                        "DATA1": "1580 Eastshore Road".ljust(20) + "CA94923",
                        "DATA2": "(707) 555-0142", "DATA3": "(707) 555-0143"})
    sql.insert("DATA", {"KEY": "SYSDATA44", "XREFNUM": 1, "DATA1": "Y"})
    sql.insert("DATA", {"KEY": "SYSDATA45", "XREFNUM": 1, "DATA1": "Y"})
    comments = {
        1: ["Welcome to day one of SALT HARBOR.", "Closed set in the lab after lunch.", "",
            "Parking: crew lot B only; no parking on 46th Street."],
        7: ["SAFETY MEETING AT CALL - all water work per marine coordinator.",
            "Life vests required on every boat; camera boat holds 8.", "",
            "Hot lunch served at the marina at 12:30 PM."],
    }
    for n, (d1, d2, d3, d4) in comments.items():
        sql.insert("DATA", {"KEY": "SYSDATA47", "XREFNUM": sep_id[n], "SUBKEY": "COMMENTS",
                            "SUBKEYUPLO": "", "DATA1": d1, "DATA2": d2, "DATA3": d3,
                            "DATA4": d4})
    call_sheet_comments(sql, sep_id)
    formats = [(1, "Scene Heading", "Y", 2160, 10800, 2), (2, "Action", "N", 2160, 10800, 1),
               (3, "Parenthetical", "N", 4464, 7920, 0), (4, "Character", "Y", 5328, 9360, 1),
               (5, "Dialogue", "N", 3600, 8640, 0), (6, "Transition", "Y", 8640, 10800, 1)]
    for linetype, name, upper, left, right, before in formats:
        sql.insert("DATA", {"KEY": "SYSDATA64", "XREFNUM": linetype, "SUBKEY": name,
                            "SUBKEYUPLO": upper, "DATA1": str(left), "DATA2": str(right),
                            "DATA3": "N", "SEQ_NUM": before, "XREFNUM2": 0})
    for n, (name, mark) in enumerate([("WHITE", ""), ("BLUE", "*"), ("PINK", "*"),
                                      ("YELLOW", "*"), ("GREEN", "*")], start=1):
        sql.insert("DATA", {"KEY": "SYSDATA65", "XREFNUM": n, "DATA1": name, "DATA2": mark})

    # --- Calendar markings, planned shots, pictures ------------------------------------------
    sql.comment("Calendar markings outside the board")
    for date, kind, text in [(datetime.date(2027, 5, 13), 1, "Table read"),
                             (HOLIDAY, 3, "Memorial Day"),
                             (datetime.date(2027, 6, 3), 0, "Cast travel home"),
                             (datetime.date(2027, 6, 4), 2, "Equipment returns")]:
        sql.insert("MARKED_DAYS", {"DATESERIAL": float(serial(date)), "TYPE": kind,
                                   "DESCRIPT": text})

    sql.comment("Planned shots")
    shots = {
        "2": ["WIDE - the lab, Nora at the bench, Lucy enters with the phone",
              "MEDIUM - Nora takes the call", "CLOSE - Nora as she hears the news"],
        "5": ["CRANE DOWN - the marina, Nora's hatchback pulls in",
              "WIDE - the Marianne wrapped in tape, fishermen watching",
              "TWO SHOT - Nora and Tom at the tape", "OVER Tom - Nora", "OVER Nora - Tom"],
        "24": ["TECHNOCRANE - the whole funeral from above the yew trees",
               "WIDE - Father Dunne at the grave", "LONG LENS - Hollis apart from the crowd",
               "CLOSE - Maggie and Junie"],
        "41": ["WIDE from the camera boat - the squall hits the Marianne",
               "HANDHELD on deck - Nora loses her footing (double)",
               "UNDERWATER - Nora goes under (housing)"],
    }
    for number, items in shots.items():
        for setup, text in enumerate(items, start=1):
            sql.insert("PLANNEDSHOTS", {"SCENEID": strip_id[number], "SETUP": setup,
                                        "SEQ_NUM": 1, "DESCRIPT": text})

    sql.comment("Pictures: the company logo, and element pictures (one kept zipped)")
    sql.insert("IMAGES", {"IMAGEID": 1, "TYPE": 1, "CATEGORY": None, "ATTRIBUTE": None,
                          "NAME": "lanternfish_logo.png", "COMPRESSED": False,
                          "IMAGE": logo_png()})
    sql.insert("IMAGES", {"IMAGEID": 2, "TYPE": 2, "CATEGORY": 6, "ATTRIBUTE": attr["marianne"],
                          "NAME": "marianne.png", "COMPRESSED": False, "IMAGE": boat_png()})
    sql.insert("IMAGES", {"IMAGEID": 3, "TYPE": 2, "CATEGORY": 5, "ATTRIBUTE": attr["logbook"],
                          "NAME": "logbook.png", "COMPRESSED": True,
                          "IMAGE": zipped("logbook.png", logbook_png())})
    editor_notes_data(sql, attr)

    # --- What was shot: shooting days, takes, rolls, work times ------------------------------
    rolls = {1: [1, 2], 2: [3, 4], 3: [5, 6]}  # camera rolls of each day shot
    sql.comment("Camera rolls")
    for n, day_rolls in rolls.items():
        date = DAYS[n - 1][0]
        for r in day_rolls:
            sql.insert("CR", {
                "CR": pad(r, 10), "TAKEDATE": float(serial(date)),
                "TAKETIME": time_serial(8 + 4 * (r % 2 == 0), 15), "SCENENUM": None,
                "GAUGE": "35mm 4-perf", "ROLLSIZE": "1000'",
                "FILM_MANUFACTURER": "Kodak", "EMULSION_AND_PREFIX": f"5219 / KU 23 {r:04d}",
                "FLAT": f"Lab roll {r}", "VTRREEL": f"V{r:03d}",
                "H_PUNCH_KY": f"KU 23 {4410 + r * 1000:06d}+00",
                "H_PUNCH_TC": f"0{r}:00:00:00", "HFRAMETYPE": "A",
                "T_PUNCH_KY": f"KU 23 {5380 + r * 1000:06d}+12",
                "T_PUNCH_TC": f"0{r}:10:44:12", "TFRAMETYPE": "C",
                "ROLLNOTES": "Shot at 24 fps, 180 degree shutter." if r != 4 else
                "Shot at 24 fps. Scratch test requested on the last 50 feet."})

    sql.comment("The take log of the days shot")
    recid = 0
    takes_logged = []  # (RECID, scene, take, takes of the scene, day)
    lenses = ["35mm", "50mm", "75mm", "27mm", "40mm"]
    for n in range(1, SHOT_DAYS + 1):
        date, numbers, call, weather, flags = DAYS[n - 1]
        minutes = call + 80
        frame = 0
        day_rolls = rolls[n]
        for si, number in enumerate(x for num in numbers for x in [num] + COMBINED.get(num, [])):
            takes = 2 + (si + n) % 3
            for tk in range(1, takes + 1):
                recid += 1
                roll = day_rolls[0] if si < len(numbers) // 2 + 1 else day_rolls[1]
                length = 40 + (recid * 17) % 80
                minutes += 9
                tc_seconds = 3600 * roll + frame
                frame += length + 12
                note = ""
                if tk == takes:
                    note = "Print. Good for performance."
                elif tk == 1:
                    note = "False start" if recid % 4 == 0 else "Focus soft at the end"
                takes_logged.append((recid, number, tk, takes, n))
                sql.insert("SCN", {
                    "RECID": recid, "SC": pad(number.upper(), 10), "TK": str(tk),
                    "CR": pad(roll, 10), "SR": pad(n, 10), "TAKEDATE": float(serial(date)),
                    "TAKETIME": time_serial(*divmod(minutes, 60)), "STRIPID": strip_id[number],
                    "SCENENUM": number, "SHOOTDAYID": n, "TYPE": 0,
                    "CAMERATIME": f"00:{length // 60:02d}:{length % 60:02d}",
                    "ACTIONTIME": f"00:{(length - 8) // 60:02d}:{(length - 8) % 60:02d}",
                    "LENS": lenses[(recid + si) % len(lenses)],
                    "NDFTC": "%02d:%02d:%02d:%02d" % (tc_seconds // 3600,
                                                      tc_seconds // 60 % 60,
                                                      tc_seconds % 60, recid % 24),
                    "SLATE": "%02d:%02d:%02d:00" % (minutes // 60, minutes % 60, recid % 60),
                    "TAKENOTES": note, "PRINT": "Y" if tk == takes else "N",
                    **editor_fields(n, number, tk, takes)})

    scene_rows = {}
    for i, (number, linetype, _) in enumerate(script_rows):
        scene_rows.setdefault(number, []).append((i + 1, linetype))
    supervisor_marks(sql, takes_logged, scene_rows)

    write_shooting_days(sql, scenes, location_of, rolls, cast_days, attr, attr_cat, people, jobs,
                        strip_id)

    # --- Budget ------------------------------------------------------------------------------
    write_budget(sql)

    w.write("\nCOMMIT;\n")
    sys.stdout.write(w.getvalue())


def write_shooting_days(sql, scenes, location_of, rolls, cast_days, attr, attr_cat, people, jobs,
                        strip_id):
    """The actual shooting days (SHOOTDAY) and what hangs from them: calls and wrap, film stock,
    sound rolls, the scenes completed, partly shot and added, and the work times of cast, extras
    and crew."""
    sql.comment("Shooting days already shot")
    for n in range(1, SHOT_DAYS + 1):
        date, numbers, call, weather, flags = DAYS[n - 1]
        first_sub = scenes[numbers[0]][2]
        sql.insert("SHOOTDAY", {
            "RECID": n, "DATE": stored(date), "DATEVALUE": float(serial(date)),
            "REHEARSALCALL": serial(date, *divmod(call + 30, 60)),
            "CREWCALL": serial(date, *divmod(call, 60)),
            "FIRSTSHOT": serial(date, *divmod(call + 75 + 5 * n, 60)),
            "MEAL1START": serial(date, *divmod(call + 360, 60)),
            "MEAL1END": serial(date, *divmod(call + 390, 60)) if n != 2 else None,
            "WRAP": serial(date, *divmod(call + 11 * 60 + 10 * n, 60)),
            "LOCATIONID": location_of[first_sub], "SUBLOCID": first_sub,
            "COMMENTS1": [
                "First day. Lab generator failed at 2:10 PM; 25 minutes lost.\n"
                "Scene 12 omitted by the producers before call; its cast released.",
                "Meal end not logged: company broke for a walking lunch.\n"
                "Scene 49 not finished: lost the light on the office window; the close-ups "
                "are picked up on Stage 2 tomorrow.\n"
                "Camera and grip called 45 minutes early for the dolly track: meal penalties "
                "for the early crew.",
                "Scene 20 revised (blue pages) before camera; added coverage on Dr. Anand "
                "shot as scene 20A.\nScene 49 completed (pick-ups from yesterday)."][n - 1]})

    sql.comment("Film stock and sound rolls of the days shot")
    for n, day_rolls in rolls.items():
        for r in day_rolls:
            sql.insert("STOCKROLLS", {"RECID": r, "CR": pad(r, 10), "SHOOTDAYID": n,
                                      "STOCKGOOD": 820 - 40 * (r % 3),
                                      "STOCKWASTE": 120 + 15 * r, "STOCKSHORT": 60})
        sql.insert("SRMASTER", {"RECID": n, "SR": pad(n, 10), "SHOOTDAYID": n, "MOS": False,
                                "NOTES": "Polyphonic WAV, 48 kHz / 24-bit"})
    sql.insert("SRMASTER", {"RECID": SHOT_DAYS + 1, "SR": pad(SHOT_DAYS + 1, 10),
                            "SHOOTDAYID": 3, "MOS": True,
                            "NOTES": "Inserts of the autopsy instruments, no sound"})

    sql.comment("Scenes against the shooting days: 12 omitted on day 1; 49 started on day 2 and "
                "completed on day 3; 20A added on day 3 (no strip on the board)")
    sql.out.write("UPDATE SCD SET COMPLETIONDAYID = 1 WHERE SCENENUM = '12';\n")
    sql.out.write("UPDATE SCD SET COMPLETIONDAYID = 3, SHOOTDAYID = 3 WHERE SCENENUM = '49';\n")
    date3 = DAYS[2][0]
    for recid, scene, tk, note in [(9001, "49", "4", "Pick-up: Hollis close-up, window matched"),
                                   (9002, "49", "5", "Print. Completes the scene."),
                                   (9003, "20A", "1", "Added: Dr. Anand, new blue-page lines"),
                                   (9004, "20A", "2", "Print.")]:
        sql.insert("SCN", {
            "RECID": recid, "SC": pad(scene, 10), "TK": tk, "CR": pad(6, 10), "SR": pad(3, 10),
            "TAKEDATE": float(serial(date3)), "TAKETIME": time_serial(16, 10 + recid % 10 * 6),
            "STRIPID": strip_id[scene.rstrip("A")], "SCENENUM": scene, "SHOOTDAYID": 3, "TYPE": 0,
            "CAMERATIME": "00:01:05", "ACTIONTIME": "00:00:58", "LENS": "50mm",
            "NDFTC": "06:08:%02d:00" % (recid % 60), "SLATE": "16:%02d:00:00" % (recid % 60),
            "TAKENOTES": note, "PRINT": "Y" if note.startswith("Print") else "N",
            "NOTETOEDITOR": False, "SHOWONCOVERPAGE": False, "SSMARKS": "",
            "QAWITHPREVIOUS": False, "CHYRON_NUM": ""})

    sql.comment("Work times of the days shot")
    first_day = {c: min(d) for c, d in cast_days.items()}
    last_day = {c: max(d) for c, d in cast_days.items()}
    for n in range(1, SHOT_DAYS + 1):
        date, numbers, call, weather, flags = DAYS[n - 1]
        day_scenes = [x for num in numbers for x in [num] + COMBINED.get(num, [])]
        called = sorted({c for x in day_scenes for c in scenes[x][5]})

        def at(m):
            return serial(date, *divmod(m, 60))

        for order, c in enumerate(called):
            code = ("S" if first_day[c] == n else "") + "W" + ("F" if last_day[c] == n else "")
            row = {
                "SHOOTDAYID": n, "CATEGORY": 1, "ATTRIBUTE": attr[f"cast{c}"],
                "PERSONID": people[f"cast{c}"], "status": code, "wdrb": at(call - 30 + 15 * order),
                "set": at(call + 60), "DISMISS_SET": at(call + 600 - 20 * order),
                "DISMISS_WDRB": at(call + 620 - 20 * order), "meal_out": at(call + 360),
                "meal_in": at(call + 390), "hide": False}
            if n == 3:
                # Stage 2 at Mare Island: the cast travel from the hotel and back.
                row.update({"status": code + "TR", "travel_toloc": at(call - 75),
                            "travel_atloc": at(call - 35),
                            "travel_leaveloc": at(call + 640 - 20 * order),
                            "travel_athq": at(call + 680 - 20 * order)})
            sql.insert("WORKTIMES", row)
        # Cast between their first and last day who are not called today are held.
        for c in sorted(cast_days):
            if first_day[c] < n < last_day[c] and n not in cast_days[c]:
                sql.insert("WORKTIMES", {
                    "SHOOTDAYID": n, "CATEGORY": 1, "ATTRIBUTE": attr[f"cast{c}"],
                    "PERSONID": people[f"cast{c}"], "status": "H", "hide": False})
        # A cast member who starts later rehearses with the director on the first day and is
        # held (on a weekly deal) until the start.
        later = min((c for c in cast_days if first_day[c] > SHOT_DAYS), default=None)
        if later is not None and n > 1:
            sql.insert("WORKTIMES", {
                "SHOOTDAYID": n, "CATEGORY": 1, "ATTRIBUTE": attr[f"cast{later}"],
                "PERSONID": people[f"cast{later}"], "status": "H", "hide": False})
        if later is not None and n == 1:
            sql.insert("WORKTIMES", {
                "SHOOTDAYID": n, "CATEGORY": 1, "ATTRIBUTE": attr[f"cast{later}"],
                "PERSONID": people[f"cast{later}"], "status": "R",
                "wdrb": at(call + 240), "set": at(call + 270), "DISMISS_SET": at(call + 330),
                "DISMISS_WDRB": at(call + 345), "hide": False})
        extras = {}
        for x in day_scenes:
            for k, cnt in scenes[x][6].items():
                if attr_cat.get(attr[k]) == 2:
                    extras[k] = max(extras.get(k, 0), cnt)
        for k, cnt in extras.items():
            sql.insert("WORKTIMES", {
                "SHOOTDAYID": n, "CATEGORY": 2, "ATTRIBUTE": attr[k],
                "PERSONID": people["casting"], "set": at(call + 15), "meal_out": at(call + 375),
                "meal_in": at(call + 405), "DISMISS_SET": at(call + 540), "QUANTITY": cnt,
                "RATE": 182.0, "ADJUST": 0.0, "ot": 0.5 * (n - 1), "hide": False})
        if n == 1 and extras:
            # Logged twice by mistake; the second entry is kept off the report.
            k, cnt = next(iter(extras.items()))
            sql.insert("WORKTIMES", {
                "SHOOTDAYID": n, "CATEGORY": 2, "ATTRIBUTE": attr[k],
                "PERSONID": people["casting"], "set": at(call + 15), "QUANTITY": cnt,
                "RATE": 182.0, "hide": True})
        for key, title, dept_index, seq in jobs:
            if key in JOB_DAYS and n not in JOB_DAYS[key]:
                continue
            early = EARLY_CALL.get(key, 0)
            sql.insert("WORKTIMES", {
                "SHOOTDAYID": n, "CATEGORY": CREW, "ATTRIBUTE": attr[key],
                "PERSONID": people[key], "set": at(call - early),
                "DISMISS_SET": at(call + 12 * 60 + (30 if early else 0)),
                "meal_out": at(call + 360), "meal_in": at(call + 390),
                "ot": 1.0 + early / 60.0, "mpv": 1.0 if (n == 2 and early >= 45) else 0.0,
                "hide": False})


def call_sheet_comments(sql, sep_id):
    """Comments and special instructions for more call sheets (SYSDATA47 of the day break)."""
    more = {
        3: ["Stage 2 at Mare Island: closed set in the morgue.",
            "Prosthetics fitting for the body double at 6:30 AM in the makeup trailer.",
            "", "Crew parking in lot D; shuttle to the stage every 15 minutes."],
        6: ["Marina work all day: the harbormaster's rules apply on every dock.",
            "Bosun (dog) on set from 8:00 AM; quiet on the docks when he works.",
            "", "Catering at the fuel dock; rain cover for the extras in holding."],
    }
    for n, (d1, d2, d3, d4) in more.items():
        sql.insert("DATA", {"KEY": "SYSDATA47", "XREFNUM": sep_id[n], "SUBKEY": "COMMENTS",
                            "SUBKEYUPLO": "", "DATA1": d1, "DATA2": d2, "DATA3": d3,
                            "DATA4": d4})


# Budget: sections of top-level accounts, each with detail lines
# (account, description, quantity, unit, x, x2, rate, fringe keys), sub-accounts, or text lines
# ("T", text).
FRINGES = [(1, "FICA 7.65%", 7.65), (2, "SAG-AFTRA P&H 21%", 21.0), (3, "DGA P&H 17.5%", 17.5),
           (4, "WGA P&H 18.5%", 18.5), (5, "Workers' Comp 3.2%", 3.2)]
UNITS_LIST = [(1, "Week", "Weeks"), (2, "Day", "Days"), (3, "Allow", "Allows"),
              (4, "Flat", "Flat"), (5, "Hour", "Hours"), (6, "Each", "Each")]
BUDGET = [
    (1, "1100", "STORY & RIGHTS", [
        ("1101", "Screenplay - purchase price", 1, 4, 1, 1, 85000, [4]),
        ("1102", "Script clearance report", 1, 4, 1, 1, 1800, []),
        ("1103", "Research and technical advisor (harbor pilot)", 3, 2, 1, 1, 650, []),
    ]),
    (1, "1200", "PRODUCERS UNIT", [
        ("1201", "Producer", 1, 4, 1, 1, 60000, [1]),
        ("1202", "Executive Producer", 1, 4, 1, 1, 25000, [1]),
        ("1203", "Producer's assistant", 14, 1, 1, 1, 950, [1, 5]),
    ]),
    (1, "1300", "DIRECTION", [
        ("1301", "Director - prep, shoot and post", 10, 1, 1, 1, 9800, [3]),
        ("1302", "Director's assistant", 8, 1, 1, 1, 1100, [1, 5]),
    ]),
    (1, "1400", "CAST", [
        ("1401", "Nora Vale - Elena Marsh", 4, 1, 1, 1, 12000, [2]),
        ("1402", "Tom Vale, Sheriff Hollis, Maggie Vale", 3, 1, 3, 1, 5600, [2]),
        ("1403", "Ezra, Lucy, Ray, Junie", 2, 1, 4, 1, 3800, [2]),
        ("1404", "Day players", 3, 2, 4, 1, 1246, [2]),
        ("1405", "Casting director", 1, 4, 1, 1, 18000, [1]),
        ("1406", "Stunt coordinator and water safety", 5, 2, 1, 1, 1375, [2]),
        ("1407", "Looping and ADR - principal cast", 2, 2, 3, 1, 1246, [2]),
    ]),
    (1, "1500", "ATL TRAVEL & LIVING", [
        ("1501", "Airfares - cast and director", 8, 6, 1, 1, 640, []),
        ("1502", "Hotel - Salt Harbor Inn", 96, 2, 1, 1, 189, []),
        ("1503", "Per diem", 96, 2, 1, 1, 65, []),
    ]),
    (2, "2000", "PRODUCTION STAFF", [
        ("2001", "Production Manager", 8, 1, 1, 1, 3500, [1, 5]),
        ("2002", "1st Assistant Director", 7, 1, 1, 1, 3800, [3]),
        ("2003", "2nd Assistant Director", 7, 1, 1, 1, 2600, [3]),
        ("2004", "Production Coordinator", 8, 1, 1, 1, 1800, [1, 5]),
        ("2005", "Script Supervisor", 4, 1, 1, 1, 2400, [1, 5]),
        ("2006", "Production assistants", 5, 1, 4, 1, 900, [1, 5]),
        ("2007", "Production accountant", 12, 1, 1, 1, 2300, [1, 5]),
    ]),
    (2, "2100", "EXTRA TALENT", [
        ("2101", "General extras (average 12 a day)", 12, 2, 12, 1, 182, [1]),
        ("2102", "Stand-ins", 12, 2, 1, 1, 195, [1]),
        ("2103", "Extras casting fee", 1, 4, 1, 1, 3500, []),
    ]),
    (2, "2200", "ART DEPARTMENT", [
        ("2201", "Production Designer", 8, 1, 1, 1, 3600, [1, 5]),
        ("2202", "Art Director", 7, 1, 1, 1, 2700, [1, 5]),
        ("2203", "Graphic designer - boat names, charts, harbor signage", 3, 1, 1, 1, 1900, [1, 5]),
        ("2204", "Art department supplies", 1, 3, 1, 1, 2500, []),
    ]),
    (2, "2300", "SET CONSTRUCTION", [
        ("2301", "Construction coordinator", 5, 1, 1, 1, 2600, [1, 5]),
        ("2302", "Carpenters", 4, 1, 3, 1, 1750, [1, 5]),
        ("2303", "Lumber, hardware and paint", 1, 3, 1, 1, 14000, []),
        ("2304", "Vale House kitchen - wild walls", 1, 4, 1, 1, 6500, []),
    ]),
    (2, "2500", "SET DRESSING", [
        ("2501", "Set decorator", 6, 1, 1, 1, 2400, [1, 5]),
        ("2502", "Set dressers", 5, 1, 2, 1, 1500, [1, 5]),
        ("2503", "Dressing purchases and rentals", 1, 3, 1, 1, 12000, []),
    ]),
    (2, "2700", "PROPERTY", [
        ("2701", "Property master", 6, 1, 1, 1, 2300, [1, 5]),
        ("2702", "Assistant props", 5, 1, 1, 1, 1500, [1, 5]),
        ("2703", "Picture props - nets, flare gun, sheriff's badge", 1, 3, 1, 1, 4800, []),
    ]),
    (2, "2800", "WARDROBE", [
        ("2801", "Costume designer", 7, 1, 1, 1, 2600, [1, 5]),
        ("2802", "Set costumer", 5, 1, 1, 1, 1500, [1, 5]),
        ("2803", "Purchases, rentals and cleaning", 1, 3, 1, 1, 9500, []),
    ]),
    (2, "2900", "MAKEUP & HAIR", [
        ("2901", "Key makeup artist", 6, 1, 1, 1, 2300, [1, 5]),
        ("2902", "Key hair stylist", 6, 1, 1, 1, 2200, [1, 5]),
        ("2903", "Kit rental", 12, 2, 2, 1, 35, []),
    ]),
    (2, "3000", "TRANSPORTATION", [
        ("3001", "Transportation Coordinator", 5, 1, 1, 1, 2900, [1, 5]),
        ("3002", "Drivers", 14, 2, 2, 1, 420, [1, 5]),
        ("3010", "PICTURE VEHICLES", [
            ("T", "Boat rentals include the captain and the fuel dock fees"),
            ("3011", "The Marianne - boat rental", 6, 2, 1, 1, 1500, []),
            ("3012", "Harbor patrol skiff with licensed operator, safety diver and standby "
             "boat for all water work", 4, 2, 1, 1, 450, []),
            ("3013", "Sheriff's cruiser (picture car)", 5, 2, 1, 1, 350, []),
        ]),
        ("3020", "Fuel", 1, 3, 1, 1, 6500, []),
    ]),
    (2, "3100", "LOCATIONS", [
        ("3101", "Location Manager", 6, 1, 1, 1, 2700, [1, 5]),
        ("3102", "Salt Harbor Marina - site fee", 5, 2, 1, 1, 2500, []),
        ("3103", "St. Brendan's Church", 1, 4, 1, 1, 3500, []),
        ("3104", "Point Reyes permit and rangers", 1, 4, 1, 1, 1200, []),
        ("3105", "Vale House", 6, 2, 1, 1, 1500, []),
        ("3106", "Police and fire standby", 12, 2, 1, 1, 720, []),
    ]),
    (2, "3200", "CAMERA", [
        ("3201", "Director of Photography", 8, 1, 1, 1, 6500, [1, 5]),
        ("3202", "Camera operator and 1st AC", 6, 1, 2, 1, 2600, [1, 5]),
        ("3210", "CAMERA EQUIPMENT", [
            ("3211", "Camera package - two bodies, lenses", 6, 1, 1, 1, 7200, []),
            ("3212", "Splash housing and rain deflectors", 3, 2, 1, 1, 400, []),
            ("3213", "Expendables", 1, 3, 1, 1, 1800, []),
        ]),
    ]),
    (2, "3300", "ELECTRICAL", [
        ("3301", "Gaffer", 7, 1, 1, 1, 2700, [1, 5]),
        ("3302", "Electricians", 6, 1, 3, 1, 2200, [1, 5]),
        ("3303", "Lighting package and generator", 6, 1, 1, 1, 5500, []),
    ]),
    (2, "3400", "GRIP", [
        ("3401", "Key grip", 7, 1, 1, 1, 2600, [1, 5]),
        ("3402", "Grips", 6, 1, 3, 1, 2100, [1, 5]),
        ("3403", "Grip package and boat mounts", 6, 1, 1, 1, 3800, []),
    ]),
    (2, "3500", "PRODUCTION SOUND", [
        ("3501", "Production sound mixer", 6, 1, 1, 1, 2900, [1, 5]),
        ("3502", "Boom operator", 6, 1, 1, 1, 2100, [1, 5]),
        ("3503", "Sound package, wireless and waterproofing", 6, 1, 1, 1, 1400, []),
    ]),
    (2, "3700", "CATERING", [
        ("3701", "Catering - crew meals (average 55)", 12, 2, 55, 1, 24, []),
        ("3702", "Craft service", 12, 2, 1, 1, 350, []),
    ]),
    (3, "4500", "EDITORIAL", [
        ("4501", "Editor", 12, 1, 1, 1, 4200, [1, 5]),
        ("4502", "Assistant Editor", 12, 1, 1, 1, 1800, [1, 5]),
        ("4503", "Edit suite and storage", 12, 1, 1, 1, 950, []),
    ]),
    (3, "4600", "POST-PRODUCTION SOUND", [
        ("4601", "Sound design and editorial", 1, 4, 1, 1, 28000, []),
        ("4602", "Re-recording mix", 5, 2, 1, 1, 3200, []),
        ("4603", "Foley", 3, 2, 1, 1, 1800, []),
    ]),
    (3, "4700", "MUSIC", [
        ("4701", "Composer - package", 1, 4, 1, 1, 30000, []),
        ("4702", "Music licensing - source cues", 4, 6, 1, 1, 3500, []),
    ]),
    (3, "4800", "VISUAL EFFECTS", [
        ("4801", "Storm sky replacements", 14, 6, 1, 1, 1200, []),
        ("4802", "Harbor clean-up and sign removal", 22, 6, 1, 1, 450, []),
    ]),
    (3, "4900", "TITLES & DELIVERABLES", [
        ("4901", "Main and end titles", 1, 4, 1, 1, 6500, []),
        ("4902", "Color grade and DCP", 1, 4, 1, 1, 24000, []),
        ("4903", "Closed captions and subtitles", 1, 4, 1, 1, 2800, []),
    ]),
    (4, "6500", "INSURANCE", [
        ("6501", "Production package and marine rider", 1, 4, 1, 1, 38000, []),
        ("6502", "Errors and omissions", 1, 4, 1, 1, 6500, []),
    ]),
    (4, "6700", "GENERAL EXPENSE", [
        ("6701", "Production office rent", 10, 1, 1, 1, 1200, []),
        ("6702", "Telephones and internet", 1, 3, 1, 1, 2500, []),
        ("6703", "Payroll service fee", 1, 3, 1, 1, 4500, []),
    ]),
    (4, "6800", "PUBLICITY", [
        ("6801", "Unit still photographer", 6, 2, 1, 1, 650, [1, 5]),
        ("6802", "Electronic press kit", 1, 4, 1, 1, 8500, []),
    ]),
    (4, "6850", "LEGAL & ACCOUNTING", [
        ("6851", "Production counsel", 1, 4, 1, 1, 22000, []),
        ("6852", "Audit", 1, 4, 1, 1, 7500, []),
    ]),
    (4, "6900", "CONTINGENCY", [
        ("6901", "Contingency 10%", 1, 3, 1, 1, 95000, []),
    ]),
]


def write_budget(sql):
    sql.comment("Budgets: the active one (1) and an earlier pass (2)")
    sql.insert("DATA", {"KEY": "BUDGETNAME", "SUBKEY": "1", "XREFNUM": 1,
                        "DATA3": "Salt Harbor - Locked Budget v3", "DATA5": "Y"})
    sql.insert("DATA", {"KEY": "BUDGETNAME", "SUBKEY": "2", "XREFNUM": 2,
                        "DATA3": "Salt Harbor - First Pass", "DATA5": "N"})
    sql.insert("DATA", {"KEY": "SYSDATA30", "XREFNUM": 1, "XREFNUM2": 1})
    sql.insert("DATA", {"KEY": "SYSDATA39", "XREFNUM": 1, "SUBKEY": "12", "SUBKEYUPLO": "1",
                        "DATA1": "1", "DATA2": "1", "DATA3": "2027-06-02"})
    for recid, unit, units in UNITS_LIST:
        sql.insert("UNITS", {"RECID": recid, "BUDGETID": 1, "TYPE": 1 if recid in (1, 2, 5) else 0,
                             "UNIT": unit, "UNITS": units})
    for key, desc, rate in FRINGES:
        sql.insert("BUDFRINGEDESC", {"FRINGEKEY": key, "BUDGETID": 1, "DESC": desc,
                                     "RATE": rate})
    sql.insert("BUDCATDESC", {"CATKEY": 1, "BUDGETID": 1, "DESC": "Labor", "SUPPRESS": False})
    sql.insert("BUDCATDESC", {"CATKEY": 2, "BUDGETID": 1, "DESC": "Contingency (internal)",
                              "SUPPRESS": True})
    rates = {k: r for k, _, r in FRINGES}
    next_key = [0]

    def new_key():
        next_key[0] += 1
        return next_key[0]

    rows = []

    def account(parent, seq, acct, desc, kind, items, depth):
        key = new_key()
        row = {"BUDKEY": key, "BUDGETID": 1, "PARENTKEY": parent, "SEQ_NUM": seq,
               "ACCOUNT": acct, "DESC": desc, "DETAILFLAG": "+", "TYPE": kind,
               "BLANKSPREV": 0}
        rows.append(row)
        total = 0.0
        fringe_total = 0.0
        n = 0
        for item in items:
            n += 1
            if item[0] == "T":
                rows.append({"BUDKEY": new_key(), "BUDGETID": 1, "PARENTKEY": key, "SEQ_NUM": n,
                             "ACCOUNT": "", "DESC": item[1], "DETAILFLAG": "T", "TYPE": kind,
                             "BLANKSPREV": 0, "TOTAL": 0.0, "TOTALWF": 0.0})
                continue
            if isinstance(item[2], list):
                sub_total, sub_fringe = account(key, n, item[0], item[1], kind, item[2],
                                                depth + 1)
                total += sub_total
                fringe_total += sub_fringe
                continue
            acc, text, qty, unit, x, x2, rate, fringes = item
            amount = qty * x * x2 * rate
            fringe = round(amount * sum(rates[f] for f in fringes) / 100.0, 2)
            line_key = new_key()
            rows.append({"BUDKEY": line_key, "BUDGETID": 1, "PARENTKEY": key, "SEQ_NUM": n,
                         "ACCOUNT": acc, "DESC": text, "DETAILFLAG": "", "TYPE": kind,
                         "BLANKSPREV": 1 if acc == "3020" else 0, "QUANTITY": float(qty),
                         "QUANTITY_UNITS": unit, "MULTIPLIER": float(x),
                         "MULTIPLIER2": float(x2), "RATE": float(rate),
                         "RATE_UNITS": unit, "TOTAL": amount, "TOTALWF": amount + fringe})
            for f in fringes:
                rows.append(("fringe", line_key, f))
            total += amount
            fringe_total += fringe
        if fringe_total and depth == 1:
            n += 1
            rows.append({"BUDKEY": new_key(), "BUDGETID": 1, "PARENTKEY": key, "SEQ_NUM": n,
                         "ACCOUNT": acct[:2] + "99", "DESC": "Fringes", "DETAILFLAG": "F",
                         "TYPE": kind, "BLANKSPREV": 1, "TOTAL": round(fringe_total, 2),
                         "TOTALWF": round(fringe_total, 2)})
        row["TOTAL"] = total
        row["TOTALWF"] = round(total + fringe_total, 2)
        return total, fringe_total

    top_keys = {}
    for seq, (kind, acct, desc, items) in enumerate(BUDGET, start=1):
        top_keys[acct] = next_key[0] + 1
        account(0, seq, acct, desc, kind, items, 1)
    for row in rows:
        if isinstance(row, tuple):
            sql.insert("BUDFRINGE", {"BUDKEY": row[1], "FRINGEKEY": row[2]})
        else:
            sql.insert("BUD", row)
    for acct in sorted(top_keys):
        if acct == "6900":
            continue
        sql.insert("BUDCAT", {"CATKEY": 1, "BUDKEY": top_keys[acct]})
        sql.insert("FRINGEACCOUNTS", {"BUDGETID": 1, "TYPE": 1, "BUDKEY": top_keys[acct],
                                      "ACCOUNT": acct[:2] + "99"})
    sql.insert("BUDCAT", {"CATKEY": 2, "BUDKEY": top_keys["6900"]})
    sql.insert("FRINGEACCOUNTS", {"BUDGETID": 1, "TYPE": 3, "BUDKEY": 0, "ACCOUNT": "6600"})
    # The earlier pass: one account, so that queries must select their budget.
    sql.insert("BUD", {"BUDKEY": next_key[0] + 1, "BUDGETID": 2, "PARENTKEY": 0, "SEQ_NUM": 1,
                       "ACCOUNT": "1100", "DESC": "STORY & RIGHTS", "DETAILFLAG": "+",
                       "TYPE": 1, "BLANKSPREV": 0, "TOTAL": 80000.0, "TOTALWF": 80000.0})


if __name__ == "__main__":
    main()
