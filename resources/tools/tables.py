"""The simplified velocity-pressure table (peak velocity pressure q_p in kN/m² by wind zone,
region and building height, DIN EN 1991-1-4/NA, simplified for buildings up to 25 m).

The picture carries the grid, the height classes, the zone numbers and the values; the dialog
places the two column headings and the eight region labels in the empty cells, at the rectangles
that KioArtwork.h gives (WindPressureTableLayout, in the picture's own units)."""

import svgkit as k
from svgkit import Svg

W, H = 780.0, 336.0
ZONE_W, REGION_W, VALUE_W = 90.0, 270.0, 140.0
HEAD1, HEAD2, ROW = 52.0, 34.0, 31.0
SIZE = 19.0
HEAD_FILL = "#e6edf4"
ZONE_FILL = "#f3f6f9"

# rows: zone, values for h <= 10 m, 10 m < h <= 18 m, 18 m < h <= 25 m (None: no simplified value)
ROWS = [
    (1, (0.50, 0.65, 0.75)),  # inland
    (2, (0.65, 0.80, 0.90)),  # inland
    (2, (0.85, 1.00, 1.10)),  # Baltic Sea coast and islands
    (3, (0.80, 0.95, 1.10)),  # inland
    (3, (1.05, 1.20, 1.30)),  # Baltic Sea coast and islands
    (4, (0.95, 1.15, 1.30)),  # inland
    (4, (1.25, 1.40, 1.55)),  # North Sea coast, Baltic Sea coast and islands
    (4, (1.40, None, None)),  # North Sea islands
]
HEIGHTS = ["h ≤ 10 m", "10 m < h ≤ 18 m", "18 m < h ≤ 25 m"]


def layout():
    """Rectangles (x, y, w, h) where the dialog places its labels."""
    top = HEAD1 + HEAD2
    return {
        "zone_heading": (0.0, 0.0, ZONE_W + REGION_W, top),
        "pressure_heading": (ZONE_W + REGION_W, 0.0, 3 * VALUE_W, HEAD1),
        "regions": [(ZONE_W, top + i * ROW, REGION_W, ROW) for i in range(len(ROWS))],
    }


def table(decimal):
    s = Svg(W, H, fmt_px(W), fmt_px(H), title="Simplified peak velocity pressures")
    x_val = ZONE_W + REGION_W
    top = HEAD1 + HEAD2
    bottom = top + ROW * len(ROWS)
    s.rect(0, 0, W, top, fill=HEAD_FILL, stroke=None)
    # zone groups
    groups = []
    for i, (zone, _) in enumerate(ROWS):
        if groups and groups[-1][0] == zone:
            groups[-1][2] = i + 1
        else:
            groups.append([zone, i, i + 1])
    for zone, i0, i1 in groups:
        y0, y1 = top + i0 * ROW, top + i1 * ROW
        s.rect(0, y0, ZONE_W, y1 - y0, fill=ZONE_FILL, stroke=None)
        s.plain_text(ZONE_W / 2, (y0 + y1) / 2 + 0.36 * 24, str(zone), size=24, bold=True,
                     anchor="middle")
    # values
    for i, (_, vals) in enumerate(ROWS):
        yc = top + i * ROW + ROW / 2 + 0.36 * SIZE
        for j, v in enumerate(vals):
            txt = ("%.2f" % v).replace(".", decimal) if v is not None else "–"
            s.plain_text(x_val + (j + 0.5) * VALUE_W, yc, txt, size=SIZE, anchor="middle")
    for j, h in enumerate(HEIGHTS):
        s.plain_text(x_val + (j + 0.5) * VALUE_W, HEAD1 + HEAD2 / 2 + 0.36 * 17, h, size=17,
                     anchor="middle")
    # grid: thin inside a group, strong between groups and around the table
    thin, strong = 1.0, 2.2
    for i in range(1, len(ROWS)):
        y = top + i * ROW
        new_group = ROWS[i][0] != ROWS[i - 1][0]
        s.line(0 if new_group else ZONE_W, y, W, y, stroke=k.INK, width=strong if new_group else thin)
    s.line(x_val, HEAD1, W, HEAD1, stroke=k.INK, width=thin)
    s.line(0, top, W, top, stroke=k.INK, width=strong)
    for x, y0, w in ((ZONE_W, top, thin), (x_val, 0, strong), (x_val + VALUE_W, HEAD1, thin),
                     (x_val + 2 * VALUE_W, HEAD1, thin)):
        s.line(x, y0, x, bottom, stroke=k.INK, width=w)
    s.rect(1.1, 1.1, W - 2.2, bottom - 2.2 + 0.0, stroke=k.INK, width=strong)
    return s


def fmt_px(v):
    return k.fmt(v)


def all_tables():
    return {
        "images/wind_pressure_table_de.svg": table(","),
        "images/wind_pressure_table_en.svg": table("."),
    }
