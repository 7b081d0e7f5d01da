"""Schematic wind-zone map of Germany: four zones as smooth bands, coasts, the islands of the
North Sea and the Baltic Sea, legend WZ 1 to WZ 4 and a note that the map is a simplified overview
and the national annex's map binds. The outline is a coarse hand-made polygon (about 10 km), not
survey data; the zone borders are simplified on purpose."""

import math

import svgkit as k
from svgkit import Svg

W, H = 450.0, 560.0
SCALE = 60.0  # px per degree of latitude
LON0, LAT0 = 5.55, 55.25
X0, Y0 = 18.0, 16.0
COS = math.cos(math.radians(51.0))

ZONE_FILL = ["#e4eef7", "#b8d2ea", "#7eabd5", "#3d7dbd"]
SEA = "#2b6ca3"

OUTLINE = [
    # North Sea coast, from the Danish border southwards
    (8.66, 54.91), (8.60, 54.75), (8.85, 54.62), (8.95, 54.52), (8.62, 54.42), (8.62, 54.30),
    (8.85, 54.26), (8.90, 54.12), (8.95, 54.00), (8.98, 53.92), (8.70, 53.87), (8.55, 53.70),
    (8.50, 53.55), (8.33, 53.70), (8.20, 53.42), (8.05, 53.55), (7.95, 53.70), (7.50, 53.68),
    (7.20, 53.62), (7.05, 53.45), (7.20, 53.30),
    # Netherlands
    (7.20, 53.18), (7.05, 52.85), (6.95, 52.65), (6.70, 52.55), (6.75, 52.45), (7.05, 52.35),
    (7.00, 52.25), (6.75, 52.10), (6.75, 51.95), (6.40, 51.85), (6.05, 51.85), (5.95, 51.75),
    (6.10, 51.60), (6.20, 51.40), (6.05, 51.20), (5.87, 51.05), (6.05, 50.85), (6.02, 50.75),
    # Belgium, Luxembourg
    (6.27, 50.62), (6.40, 50.35), (6.13, 50.13), (6.25, 49.95), (6.50, 49.80), (6.50, 49.72),
    (6.38, 49.47),
    # France
    (6.60, 49.35), (6.85, 49.22), (7.10, 49.13), (7.40, 49.17), (7.70, 49.05), (8.05, 49.05),
    (8.23, 48.97), (7.95, 48.75), (7.80, 48.58), (7.60, 48.30), (7.55, 48.05), (7.53, 47.80),
    (7.59, 47.59),
    # Switzerland and Lake Constance
    (7.90, 47.55), (8.25, 47.61), (8.42, 47.58), (8.48, 47.77), (8.68, 47.80), (8.85, 47.70),
    (9.00, 47.68), (9.20, 47.65), (9.55, 47.53), (9.72, 47.54),
    # Austria
    (9.95, 47.55), (10.10, 47.48), (10.18, 47.27), (10.45, 47.55), (10.90, 47.48), (11.05, 47.40),
    (11.40, 47.45), (11.65, 47.58), (12.20, 47.62), (12.45, 47.68), (12.70, 47.68), (13.05, 47.48),
    (12.90, 47.72), (12.95, 47.95), (12.75, 48.12), (13.03, 48.27), (13.45, 48.57), (13.83, 48.77),
    # Czech Republic
    (13.50, 49.05), (13.05, 49.30), (12.70, 49.50), (12.50, 49.75), (12.45, 49.95), (12.10, 50.20),
    (12.20, 50.32), (12.55, 50.40), (12.95, 50.42), (13.35, 50.60), (13.55, 50.70), (14.00, 50.82),
    (14.30, 51.05), (14.55, 50.92), (14.82, 50.87),
    # Poland
    (14.98, 51.10), (14.75, 51.55), (14.65, 51.85), (14.60, 52.05), (14.53, 52.35), (14.62, 52.60),
    (14.15, 52.85), (14.40, 53.20), (14.25, 53.42), (14.42, 53.70), (14.22, 53.93),
    # Baltic Sea coast, westwards
    (13.95, 54.07), (13.75, 54.15), (13.45, 54.10), (13.25, 54.25), (12.95, 54.40), (12.55, 54.47),
    (12.35, 54.35), (12.10, 54.18), (11.85, 54.15), (11.55, 54.05), (11.35, 53.95), (11.05, 54.00),
    (10.87, 53.96), (10.75, 54.05), (11.05, 54.20), (11.10, 54.38), (10.85, 54.40), (10.35, 54.43),
    (10.17, 54.33), (10.05, 54.47), (9.95, 54.70), (9.85, 54.78), (9.45, 54.83),
    # Denmark
    (9.20, 54.85), (8.90, 54.90),
]
# first and last index of the two coasts in OUTLINE (drawn in the sea's colour)
NORTH_SEA_COAST = (0, OUTLINE.index((7.20, 53.30)))
BALTIC_COAST = (OUTLINE.index((14.22, 53.93)), OUTLINE.index((9.45, 54.83)))


def _ellipse(cx, cy, rx, ry, n=14):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


ISLANDS = [
    # (zone, outline); North Sea islands
    (4, [(8.42, 55.05), (8.39, 55.02), (8.33, 54.90), (8.28, 54.78), (8.30, 54.74), (8.34, 54.78),
         (8.36, 54.87), (8.47, 54.89), (8.40, 54.93)]),  # Sylt
    (4, _ellipse(8.50, 54.70, 0.08, 0.035)),  # Föhr
    (4, _ellipse(8.35, 54.64, 0.035, 0.05)),  # Amrum
    (4, _ellipse(8.65, 54.52, 0.05, 0.025)),  # Pellworm
    (4, _ellipse(7.88, 54.18, 0.025, 0.015)),  # Helgoland
    (4, _ellipse(6.72, 53.60, 0.07, 0.03)),  # Borkum
    (4, _ellipse(7.00, 53.68, 0.09, 0.013)),  # Juist
    (4, _ellipse(7.22, 53.71, 0.08, 0.015)),  # Norderney
    (4, _ellipse(7.37, 53.73, 0.04, 0.012)),  # Baltrum
    (4, _ellipse(7.53, 53.755, 0.07, 0.014)),  # Langeoog
    (4, _ellipse(7.72, 53.775, 0.06, 0.013)),  # Spiekeroog
    (4, _ellipse(7.90, 53.79, 0.05, 0.011)),  # Wangerooge
    # Baltic Sea islands
    (4, _ellipse(11.17, 54.46, 0.17, 0.065)),  # Fehmarn
    (3, _ellipse(11.44, 53.99, 0.05, 0.025)),  # Poel
    (4, [(13.10, 54.28), (13.45, 54.20), (13.70, 54.32), (13.65, 54.45), (13.45, 54.52),
         (13.40, 54.68), (13.25, 54.62), (13.12, 54.55), (13.20, 54.42)]),  # Rügen
    (4, [(13.07, 54.48), (13.12, 54.49), (13.10, 54.60), (13.06, 54.59)]),  # Hiddensee
    (3, [(13.80, 54.15), (14.22, 53.95), (14.22, 53.88), (13.95, 53.90), (13.75, 54.05)]),  # Usedom
]

# Zone borders, west to east; the band north of each is drawn over the one south of it.
BORDER_12 = [(4.5, 50.45), (7.0, 50.20), (8.5, 50.00), (10.0, 50.10), (11.5, 50.45), (13.0, 50.70),
             (16.0, 50.90)]
BORDER_23 = [(4.5, 52.75), (7.5, 52.85), (9.0, 53.00), (10.5, 53.20), (12.0, 53.35), (16.0, 53.30)]
ZONE_4 = [
    [(4.5, 53.30), (7.25, 53.30), (7.60, 53.50), (8.10, 53.42), (8.60, 53.45), (9.00, 53.72),
     (9.10, 54.05), (9.20, 54.45), (9.15, 54.95), (9.00, 55.60), (4.5, 55.60)],  # North Sea coast
    [(10.80, 54.34), (10.95, 54.27), (11.15, 54.30), (11.40, 54.38), (11.40, 54.70),
     (10.80, 54.70)],  # Fehmarn Belt
]


def xy(lon, lat):
    return (X0 + (lon - LON0) * SCALE * COS, Y0 + (LAT0 - lat) * SCALE)


def _pts(lonlat):
    return [xy(lo, la) for lo, la in lonlat]


def _d(pts):
    return "M" + "L".join("%s %s" % (k.fmt(x), k.fmt(y)) for x, y in pts) + "Z"


NOTES = {
    "de": ["Vereinfachte Übersicht. Verbindlich ist die Windzonenkarte",
           "des Nationalen Anhangs DIN EN 1991-1-4/NA."],
    "en": ["Simplified overview. The wind-zone map of the national",
           "annex DIN EN 1991-1-4/NA is binding."],
}
SEAS = {"de": ("Nordsee", "Ostsee"), "en": ("North Sea", "Baltic Sea")}


def wind_zone_map(lang):
    s = Svg(W, H, k.fmt(W), k.fmt(H), title="Wind zones of Germany, simplified")
    top = 60.0
    north = 56.5
    # zone bands, south to north, then everything outside Germany painted over in paper
    s.path(_d(_pts([(4.5, 46.5), (16.0, 46.5), (16.0, north), (4.5, north)])), fill=ZONE_FILL[0],
           stroke=None)
    s.path(_d(_pts(BORDER_12 + [(16.0, north), (4.5, north)])), fill=ZONE_FILL[1], stroke=None)
    s.path(_d(_pts(BORDER_23 + [(16.0, north), (4.5, north)])), fill=ZONE_FILL[2], stroke=None)
    for band in ZONE_4:
        s.path(_d(_pts(band)), fill=ZONE_FILL[3], stroke=None)
    outside = _d([(-10, -10), (W + 10, -10), (W + 10, H + 10), (-10, H + 10)]) + _d(_pts(OUTLINE))
    s.raw('<path d="%s" fill="%s" fill-rule="evenodd" stroke="none"/>' % (outside, k.PAPER))
    # zone borders inside the country, dashed
    s.path(_d(_pts(OUTLINE)), fill="none", stroke="#5a6b7a", width=1.4, join="round")
    for a, b in (NORTH_SEA_COAST, BALTIC_COAST):
        s.polyline(_pts(OUTLINE[a:b + 1]), stroke=SEA, width=2.6)
    for zone, outline in ISLANDS:
        s.path(_d(_pts(outline)), fill=ZONE_FILL[zone - 1], stroke=SEA, width=1.2)
    # seas
    north_sea, baltic = SEAS[lang]
    nx, ny = xy(6.55, 54.55)
    s.plain_text(nx, ny, north_sea, size=15, fill=SEA, anchor="middle", italic=True)
    bx, by = xy(12.55, 54.85)
    s.plain_text(bx, by, baltic, size=15, fill=SEA, anchor="middle", italic=True)
    # legend
    lx, ly = 352.0, 408.0
    for i in range(4):
        y = ly + i * 27
        s.rect(lx, y, 30, 19, fill=ZONE_FILL[i], stroke="#5a6b7a", width=1.0)
        s.plain_text(lx + 40, y + 15, "WZ %d" % (i + 1), size=16)
    # note
    for i, line in enumerate(NOTES[lang]):
        s.plain_text(W / 2, H - 34 + i * 17, line, size=13, fill="#333333", anchor="middle")
    del top
    return s


def all_maps():
    return {
        "images/wind_zone_map_de.svg": wind_zone_map("de"),
        "images/wind_zone_map_en.svg": wind_zone_map("en"),
    }
