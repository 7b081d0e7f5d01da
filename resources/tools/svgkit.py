"""Small SVG writer for the program's artwork: one stylesheet, text with engineering subscripts,
arrows, dimension lines and concrete hatching, all written as plain SVG Tiny 1.2 elements with
presentation attributes, which is what Qt Svg renders (no markers, patterns, clip paths, CSS
classes or filters).

Units of the drawings are 0.1 mm at print size, so a stroke width of 3.5 is 0.35 mm on paper.
"""

import math

# ---------------------------------------------------------------------------------------------
# The one stylesheet of every drawing.

FONT = "Arial"  # resolves to Liberation Sans (same metrics) where Arial is not installed

INK = "#1a1a1a"  # outlines, dimension lines and labels
HATCH = "#8f8f8f"  # concrete hatch lines
CONCRETE = "#ecebe7"  # fill of concrete cut by the drawing plane
CONCRETE_VIEW = "#f6f5f2"  # fill of concrete seen, not cut
STEEL = "#8593a1"  # fill of steel parts
STEEL_DARK = "#56626e"
INSULATION = "#f3e7b8"  # roof build-up of the Attika version
LOAD = "#c62828"  # actions: G, W, H, V, ΔT, F_T
REACTION = "#1558b0"  # support forces: A_z, B_x, B_z, B_y
CENTRE = "#4d4d4d"  # centre lines and reference levels
PAPER = "#ffffff"

W_OUTLINE = 3.5  # visible edges of cut parts
W_THIN = 1.8  # visible edges seen beyond the cut, small parts
W_HIDDEN = 1.8
W_DIM = 1.3  # dimension and extension lines
W_HATCH = 1.0
W_CENTRE = 1.3
W_LOAD = 3.2
W_TICK = 2.6

DASH_HIDDEN = "10,6"
DASH_CENTRE = "28,6,4,6"

TEXT = 30.0  # label size: 3 mm on paper (about 8.5 pt)
SUB = 0.68  # subscript size relative to its symbol
SUB_DROP = 0.30  # subscript baseline below the symbol's, relative to the symbol size

# Advance widths of Liberation Sans (= Arial metrics), in em, for placing subscripts and centring
# labels: Qt Svg renders SVG Tiny text, which has no baseline shift, so every run is its own
# <text> element placed by these widths.
_CHARS_R = (
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    "ℓΔ≤≥Ø±·–—°²³®µ×äöüÄÖÜß…′″∙→←≈φ")
_W_R = [
    0.2778, 0.2778, 0.355, 0.5562, 0.5562, 0.8892, 0.667, 0.1909, 0.333, 0.333, 0.3892, 0.584,
    0.2778, 0.333, 0.2778, 0.2778, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562,
    0.5562, 0.5562, 0.2778, 0.2778, 0.584, 0.584, 0.584, 0.5562, 1.0151, 0.667, 0.667, 0.7222,
    0.7222, 0.667, 0.6108, 0.7778, 0.7222, 0.2778, 0.5, 0.667, 0.5562, 0.833, 0.7222, 0.7778, 0.667,
    0.7778, 0.7222, 0.667, 0.6108, 0.7222, 0.667, 0.9438, 0.667, 0.667, 0.6108, 0.2778, 0.2778,
    0.2778, 0.4692, 0.5562, 0.333, 0.5562, 0.5562, 0.5, 0.5562, 0.5562, 0.2778, 0.5562, 0.5562,
    0.2222, 0.2222, 0.5, 0.2222, 0.833, 0.5562, 0.5562, 0.5562, 0.5562, 0.333, 0.5, 0.2778, 0.5562,
    0.5, 0.7222, 0.5, 0.5, 0.5, 0.334, 0.2598, 0.334, 0.584, 0.3232, 0.668, 0.5488, 0.5488, 0.7778,
    0.5488, 0.333, 0.5562, 1.0, 0.3999, 0.333, 0.333, 0.7368, 0.5762, 0.584, 0.5562, 0.5562, 0.5562,
    0.667, 0.7778, 0.7222, 0.6108, 1.0, 0.1875, 0.354, 0.2778, 1.0, 1.0, 0.5488, 0.6484,]
_CHARS_B = _CHARS_R
_W_B = [
    0.2778, 0.333, 0.4741, 0.5562, 0.5562, 0.8892, 0.7222, 0.2378, 0.333, 0.333, 0.3892, 0.584,
    0.2778, 0.333, 0.2778, 0.2778, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562, 0.5562,
    0.5562, 0.5562, 0.333, 0.333, 0.584, 0.584, 0.584, 0.6108, 0.9751, 0.7222, 0.7222, 0.7222,
    0.7222, 0.667, 0.6108, 0.7778, 0.7222, 0.2778, 0.5562, 0.7222, 0.6108, 0.833, 0.7222, 0.7778,
    0.667, 0.7778, 0.7222, 0.667, 0.6108, 0.7222, 0.667, 0.9438, 0.667, 0.667, 0.6108, 0.333,
    0.2778, 0.333, 0.584, 0.5562, 0.333, 0.5562, 0.6108, 0.5562, 0.6108, 0.5562, 0.333, 0.6108,
    0.6108, 0.2778, 0.2778, 0.5562, 0.2778, 0.8892, 0.6108, 0.6108, 0.6108, 0.6108, 0.3892, 0.5562,
    0.333, 0.6108, 0.5562, 0.7778, 0.5562, 0.5562, 0.5, 0.3892, 0.2798, 0.3892, 0.584, 0.4888,
    0.7188, 0.5488, 0.5488, 0.7778, 0.5488, 0.333, 0.5562, 1.0, 0.3999, 0.333, 0.333, 0.7368,
    0.5762, 0.584, 0.5562, 0.6108, 0.6108, 0.7222, 0.7778, 0.7222, 0.6108, 1.0, 0.2397, 0.479,
    0.2778, 1.0, 1.0, 0.5488, 0.7153,]
_WIDTH_R = dict(zip(_CHARS_R, _W_R))
_WIDTH_B = dict(zip(_CHARS_B, _W_B))
for _t in (_WIDTH_R, _WIDTH_B):
    _t["\u2212"] = 0.584  # minus sign



def text_width(s, size, bold=False):
    table = _WIDTH_B if bold else _WIDTH_R
    return sum(table.get(c, 0.6) for c in s) * size


def parse_label(markup):
    """Splits 'h_br', 'a_{1z}', 'ℓ_0', 'B_z^A' into runs (text, kind) with kind '', 'sub' or 'sup'.
    A subscript runs to the end of the label or to the next blank, unless braces close it."""
    runs = []
    i = 0
    cur = ""
    while i < len(markup):
        c = markup[i]
        if c in "_^" and i + 1 < len(markup):
            if cur:
                runs.append((cur, ""))
                cur = ""
            kind = "sub" if c == "_" else "sup"
            i += 1
            if markup[i] == "{":
                j = markup.index("}", i)
                runs.append((markup[i + 1:j], kind))
                i = j + 1
            else:
                j = i
                while j < len(markup) and markup[j] not in " _^,)/":
                    j += 1
                runs.append((markup[i:j], kind))
                i = j
            continue
        cur += c
        i += 1
    if cur:
        runs.append((cur, ""))
    return runs


def label_width(markup, size=TEXT, bold=False):
    w = 0.0
    for txt, kind in parse_label(markup):
        w += text_width(txt, size * (SUB if kind else 1.0), bold)
    return w


def fmt(v):
    if isinstance(v, str):
        return v
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), esc(fmt(v))))
    return " ".join(out)


class Svg:
    def __init__(self, w, h, width=None, height=None, title=None):
        self.w, self.h = w, h
        self.width = width or fmt(w)
        self.height = height or fmt(h)
        self.title = title
        self.parts = []

    # -- raw elements ---------------------------------------------------------------------------
    def raw(self, s):
        self.parts.append(s)

    def group(self, transform=None, **kw):
        self.parts.append("<g %s>" % attrs(transform=transform, **kw))

    def end(self):
        self.parts.append("</g>")

    def line(self, x1, y1, x2, y2, stroke=INK, width=W_THIN, dash=None, cap="butt", opacity=None):
        self.parts.append("<line %s/>" % attrs(
            x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_dasharray=dash,
            stroke_linecap=cap, stroke_opacity=opacity))

    def polyline(self, pts, stroke=INK, width=W_THIN, dash=None, fill="none", join="round",
                 cap="butt"):
        self.parts.append("<polyline %s/>" % attrs(
            points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill=fill, stroke=stroke,
            stroke_width=width, stroke_dasharray=dash, stroke_linejoin=join, stroke_linecap=cap))

    def polygon(self, pts, fill="none", stroke=INK, width=W_OUTLINE, dash=None, join="miter",
                opacity=None):
        self.parts.append("<polygon %s/>" % attrs(
            points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill=fill,
            stroke=stroke if stroke else "none", stroke_width=width if stroke else None,
            stroke_dasharray=dash, stroke_linejoin=join, fill_opacity=opacity))

    def rect(self, x, y, w, h, fill="none", stroke=INK, width=W_OUTLINE, rx=None, dash=None,
             opacity=None):
        self.parts.append("<rect %s/>" % attrs(
            x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke if stroke else "none",
            stroke_width=width if stroke else None, stroke_dasharray=dash, fill_opacity=opacity))

    def circle(self, cx, cy, r, fill="none", stroke=INK, width=W_THIN, dash=None):
        self.parts.append("<circle %s/>" % attrs(
            cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if stroke else "none",
            stroke_width=width if stroke else None, stroke_dasharray=dash))

    def path(self, d, fill="none", stroke=INK, width=W_THIN, dash=None, join="round", cap="round",
             opacity=None):
        self.parts.append("<path %s/>" % attrs(
            d=d, fill=fill, stroke=stroke if stroke else "none",
            stroke_width=width if stroke else None, stroke_dasharray=dash, stroke_linejoin=join,
            stroke_linecap=cap, fill_opacity=opacity))

    def plain_text(self, x, y, s, size=TEXT, fill=INK, bold=False, anchor="start", italic=False):
        if anchor == "middle":
            x -= text_width(s, size, bold) / 2
        elif anchor == "end":
            x -= text_width(s, size, bold)
        self.parts.append("<text %s>%s</text>" % (attrs(
            x=x, y=y, font_family=FONT, font_size=size, fill=fill,
            font_weight="bold" if bold else None, font_style="italic" if italic else None),
            esc(s)))

    # -- labels with subscripts -----------------------------------------------------------------
    def label(self, x, y, markup, size=TEXT, fill=INK, bold=False, anchor="start", halo=False,
              valign="baseline"):
        """Writes a label; x, y is the start, middle or end of its baseline (anchor) or, with
        valign='middle', of the middle of its capital height. Returns its box (x0, y0, x1, y1)."""
        w = label_width(markup, size, bold)
        if anchor == "middle":
            x -= w / 2
        elif anchor == "end":
            x -= w
        if valign == "middle":
            y += 0.36 * size
        box = (x - 0.12 * size, y - 0.80 * size, x + w + 0.12 * size, y + 0.36 * size)
        if halo:
            self.rect(box[0], box[1], box[2] - box[0], box[3] - box[1], fill=PAPER, stroke=None,
                      opacity=0.92 if halo is True else halo)
        cx = x
        for txt, kind in parse_label(markup):
            s = size * (SUB if kind else 1.0)
            dy = SUB_DROP * size if kind == "sub" else (-0.42 * size if kind == "sup" else 0)
            self.parts.append('<text xml:space="preserve" %s>%s</text>' % (attrs(
                x=cx, y=y + dy, font_family=FONT, font_size=s, fill=fill,
                font_weight="bold" if bold else None), esc(txt)))
            cx += text_width(txt, s, bold)
        return box

    # -- arrows ---------------------------------------------------------------------------------
    def arrow(self, x1, y1, x2, y2, color=LOAD, width=W_LOAD, head=22.0, head_w=15.0, halo=False,
              double=False):
        """Force arrow from tail (x1, y1) to tip (x2, y2) with a filled head."""
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        px, py = -uy, ux
        sx1, sy1 = (x1 + ux * head, y1 + uy * head) if double else (x1, y1)
        sx2, sy2 = x2 - ux * head * 0.9, y2 - uy * head * 0.9
        if halo:
            self.line(sx1, sy1, sx2, sy2, stroke=PAPER, width=width + 5)
        self.line(sx1, sy1, sx2, sy2, stroke=color, width=width)
        heads = [(x2, y2, ux, uy)]
        if double:
            heads.append((x1, y1, -ux, -uy))
        for tx, ty, hx, hy in heads:
            bx, by = tx - hx * head, ty - hy * head
            pts = [(tx, ty), (bx + px * head_w / 2, by + py * head_w / 2),
                   (bx - px * head_w / 2, by - py * head_w / 2)]
            self.polygon(pts, fill=color, stroke=PAPER if halo else None, width=1.2 if halo else None)

    def moment_free_dot(self, x, y, r=6.5, fill=PAPER):
        self.circle(x, y, r, fill=fill, stroke=INK, width=W_THIN)

    # -- dimensions -----------------------------------------------------------------------------
    def tick(self, x, y):
        t = 8.5
        self.line(x - t, y + t, x + t, y - t, stroke=INK, width=W_TICK, cap="butt")

    def hdim(self, xs, y, labels, refs=None, label_pos=None, ext_gap=6.0, over=9.0, size=TEXT,
             text_side="above"):
        """Horizontal (chain) dimension on the line y through the points xs. refs gives for each
        point the y of the feature that an extension line comes from (None: no extension line).
        labels holds one label per segment; label_pos may move a label: a number is an x position
        for its centre."""
        xs = list(xs)
        self.line(min(xs) - over * 0.0, y, max(xs), y, stroke=INK, width=W_DIM)
        for i, x in enumerate(xs):
            if refs and refs[i] is not None:
                ry = refs[i]
                if ry > y:
                    self.line(x, ry - ext_gap, x, y - over, stroke=INK, width=W_DIM)
                else:
                    self.line(x, ry + ext_gap, x, y + over, stroke=INK, width=W_DIM)
            self.tick(x, y)
        for i, lab in enumerate(labels):
            if lab is None:
                continue
            cx = (xs[i] + xs[i + 1]) / 2
            if label_pos and label_pos[i] is not None:
                cx = label_pos[i]
            ty = y - 0.28 * size if text_side == "above" else y + 1.02 * size
            self.label(cx, ty, lab, size=size, anchor="middle", halo=True)

    def vdim(self, ys, x, labels, refs=None, label_pos=None, ext_gap=6.0, over=9.0, size=TEXT,
             text_side="left", halo=True):
        """Vertical (chain) dimension on the line x through the points ys; labels stand upright
        beside the line (text_side 'left' or 'right'), at the middle of each segment unless
        label_pos gives a y for the middle of the label."""
        ys = list(ys)
        self.line(x, min(ys), x, max(ys), stroke=INK, width=W_DIM)
        for i, yy in enumerate(ys):
            if refs and refs[i] is not None:
                rx = refs[i]
                if rx > x:
                    self.line(rx - ext_gap, yy, x - over, yy, stroke=INK, width=W_DIM)
                else:
                    self.line(rx + ext_gap, yy, x + over, yy, stroke=INK, width=W_DIM)
            self.tick(x, yy)
        for i, lab in enumerate(labels):
            if lab is None:
                continue
            cy = (ys[i] + ys[i + 1]) / 2
            if label_pos and label_pos[i] is not None:
                cy = label_pos[i]
            if text_side == "left":
                self.label(x - 0.3 * size, cy, lab, size=size, anchor="end", valign="middle",
                           halo=halo)
            else:
                self.label(x + 0.3 * size, cy, lab, size=size, anchor="start", valign="middle",
                           halo=halo)

    # -- concrete ------------------------------------------------------------------------------
    def hatch(self, poly, spacing=26.0, angle=45.0, color=HATCH, width=W_HATCH, offset=0.0):
        """Parallel hatch lines clipped to the polygon poly (list of points)."""
        a = math.radians(angle)
        ux, uy = math.cos(a), -math.sin(a)  # direction of the lines (y down)
        nx, ny = -uy, ux  # normal
        ds = [x * nx + y * ny for x, y in poly]
        lo, hi = min(ds), max(ds)
        k0 = math.floor((lo - offset) / spacing) + 1
        segs = []
        d = offset + k0 * spacing
        while d < hi:
            hits = []
            n = len(poly)
            for i in range(n):
                (xa, ya), (xb, yb) = poly[i], poly[(i + 1) % n]
                da, db = xa * nx + ya * ny - d, xb * nx + yb * ny - d
                if (da < 0) != (db < 0):
                    t = da / (da - db)
                    hx, hy = xa + (xb - xa) * t, ya + (yb - ya) * t
                    hits.append(hx * ux + hy * uy)
            hits.sort()
            for j in range(0, len(hits) - 1, 2):
                s0, s1 = hits[j], hits[j + 1]
                segs.append(((nx * d + ux * s0, ny * d + uy * s0), (nx * d + ux * s1, ny * d + uy * s1)))
            d += spacing
        if segs:
            dd = " ".join("M%s %sL%s %s" % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1])) for p, q in segs)
            self.path(dd, stroke=color, width=width, cap="butt")

    def concrete(self, poly, fill=CONCRETE, outline=W_OUTLINE, spacing=26.0, angle=45.0, hatch=True,
                 stroke=INK, open_edges=None):
        """A concrete part cut by the drawing plane: fill, 45° hatch and outline. open_edges lists
        the indices of polygon edges not to outline (drawn separately, e.g. break lines)."""
        self.polygon(poly, fill=fill, stroke=None)
        if hatch:
            self.hatch(poly, spacing=spacing, angle=angle)
        if open_edges:
            n = len(poly)
            for i in range(n):
                if i in open_edges:
                    continue
                (xa, ya), (xb, yb) = poly[i], poly[(i + 1) % n]
                self.line(xa, ya, xb, yb, stroke=stroke, width=outline, cap="square")
        else:
            self.polygon(poly, stroke=stroke, width=outline)

    # -- output ---------------------------------------------------------------------------------
    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<!-- Written by resources/tools/gen_artwork.py; edit the generator, not this file. -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%s" height="%s" viewBox="0 0 %s %s">\n' % (
                    self.width, self.height, fmt(self.w), fmt(self.h)))
        if self.title:
            head += "<title>%s</title>\n" % esc(self.title)
        return head + "\n".join(self.parts) + "\n</svg>\n"


def break_line_v(x, y0, y1, amp=14.0):
    """Points of a vertical break line from y0 to y1 with one zigzag in the middle."""
    m = (y0 + y1) / 2
    h = min(22.0, abs(y1 - y0) / 6)
    return [(x, y0), (x, m - h), (x + amp, m - h / 3), (x - amp, m + h / 3), (x, m + h), (x, y1)]


def break_line_h(y, x0, x1, amp=14.0):
    m = (x0 + x1) / 2
    h = min(22.0, abs(x1 - x0) / 6)
    return [(x0, y), (m - h, y), (m - h / 3, y - amp), (m + h / 3, y + amp), (m + h, y), (x1, y)]
