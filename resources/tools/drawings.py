"""Element drawings: side views of the Normal and the Attika version and the plan view, with the
geometry, with the loads, and both together for the print-outs.

Statics shown (per anchor; the panel hangs on two anchors in front of the slab edge):
  A  front compression bearing on the slab, near the slab edge; support force A_z pushes up.
  B  rear tension bearing at l_2 behind A, fastened to the slab; B_z holds the anchor down,
     B_x takes the outward pull along the anchor, B_y the thermal restraint across it.
  C  the anchor's point on the panel's centre line, l_1 in front of A.
  G  acts down at the panel's centre of gravity, x above the slab top; W on the panel face;
  H_i outward and V_i downward at the load points a_iz above the top edge and a_iy outward of
  the centre line; ΔT lengthens the panel between the anchors (ℓ_0), F_T is the force that
  imposes this on an anchor.
"""

import svgkit as k
from svgkit import Svg

SIDE_W, SIDE_H = 800, 860  # 80 x 86 mm
PLAN_W, PLAN_H = 760, 830  # 76 x 83 mm


class Side:
    """Coordinates of the side view (outside left, building right), 0.1 mm units."""

    def __init__(self, attika, mode):
        self.attika = attika
        self.mode = mode
        self.xpo = 205.0  # outer face of the panel
        self.f = 90.0
        self.e = 50.0
        self.xpi = self.xpo + self.f
        self.xc = self.xpo + self.f / 2
        self.xs = self.xpi + self.e  # slab front edge
        self.h1 = 115.0
        if attika:
            # roof parapet: the panel rises far above the roof slab and ends near its soffit
            self.ypt = 255.0
            self.ypb = 785.0
            self.yst = 665.0
            self.build_up = 58.0  # roof insulation and sealing on the slab
        else:
            # façade panel in front of a floor slab, reaching below the slab
            self.ypt = 265.0
            self.ypb = 800.0
            self.yst = 630.0
            self.build_up = 0.0
        self.ysb = self.yst + self.h1
        self.ypc = (self.ypt + self.ypb) / 2
        # anchor: a steel profile on bearing pads on the slab top
        self.pad = 8.0
        self.ah = 26.0
        self.ya_bot = self.yst - self.pad
        self.ya_top = self.ya_bot - self.ah
        self.ya = (self.ya_bot + self.ya_top) / 2
        self.xa = self.xs + 42.0
        self.xb = self.xa + 225.0
        self.xr = self.xb + 40.0  # rear end
        self.xf = self.xpo + 24.0  # front end, cast into the panel
        self.xslab_end = 700.0
        self.ychain = self.ypb + 35.0  # f, e, c_1 below the element


def _panel(s, g):
    poly = [(g.xpo, g.ypt), (g.xpi, g.ypt), (g.xpi, g.ypb), (g.xpo, g.ypb)]
    s.concrete(poly, angle=-45.0)
    if g.attika:
        # coping of sheet metal over the panel top
        t = 7.0
        o = 14.0
        pts = [(g.xpo - o, g.ypt + 34), (g.xpo - o, g.ypt - t), (g.xpi + o, g.ypt - t),
               (g.xpi + o, g.ypt + 24)]
        s.polyline(pts, stroke=k.STEEL_DARK, width=4.0, join="miter")


def _slab(s, g):
    brk = k.break_line_v(g.xslab_end, g.yst, g.ysb)
    poly = [(g.xs, g.yst)] + brk + [(g.xs, g.ysb)]
    s.concrete(poly, open_edges=set(range(1, len(brk))))
    s.polyline(brk, stroke=k.INK, width=k.W_THIN)
    if g.attika:
        # roof build-up: insulation with sealing on top, the anchor lies in it
        y0 = g.yst - g.build_up
        x0 = g.xs + 0.0
        s.rect(x0, y0, g.xslab_end - x0, g.build_up, fill=k.INSULATION, stroke=None)
        # insulation symbol: a soft zigzag
        pts = []
        step = 16.0
        x = x0 + 4
        i = 0
        while x < g.xslab_end - 4:
            pts.append((x, y0 + 8 if i % 2 == 0 else g.yst - 6))
            x += step
            i += 1
        s.polyline(pts, stroke="#b9a25a", width=1.0)
        s.line(x0, y0, g.xslab_end, y0, stroke=k.INK, width=2.6)  # sealing
        s.line(x0, y0, x0, g.yst, stroke=k.INK, width=k.W_THIN)


def _anchor(s, g):
    # pads at A and B
    s.rect(g.xa - 20, g.ya_bot, 40, g.pad, fill=k.STEEL_DARK, stroke=k.INK, width=1.2)
    # fastener at B: channel flush with the slab top (cut), T-bolt, washer and nut
    cw, ch = 34.0, 26.0
    s.rect(g.xb - cw / 2, g.yst, cw, ch, fill=k.PAPER, stroke=k.INK, width=2.0)
    s.rect(g.xb - 4, g.yst + ch, 8, 40, fill=k.STEEL, stroke=k.INK, width=1.2)  # channel anchor
    s.rect(g.xb - 13, g.yst + ch + 40, 26, 7, fill=k.STEEL, stroke=k.INK, width=1.2)
    s.rect(g.xb - 13, g.yst + ch - 11, 26, 8, fill=k.STEEL_DARK, stroke=k.INK, width=1.0)  # T-head
    s.rect(g.xb - 6, g.ya_top - 16, 12, g.yst + ch - 3 - (g.ya_top - 16), fill=k.STEEL_DARK,
           stroke=None)
    s.rect(g.xb - 18, g.ya_top - 5, 36, 5, fill=k.STEEL, stroke=k.INK, width=1.0)  # washer
    s.rect(g.xb - 13, g.ya_top - 17, 26, 12, fill=k.STEEL, stroke=k.INK, width=1.2)  # nut
    # profile: visible from the panel's inner face, hidden inside the panel
    s.rect(g.xpi, g.ya_top, g.xr - g.xpi, g.ah, fill=k.STEEL, stroke=k.INK, width=2.4)
    s.rect(g.xb - 13, g.ya_top - 17, 26, 12, fill=k.STEEL, stroke=k.INK, width=1.2)
    s.polyline([(g.xpi, g.ya_top), (g.xf, g.ya_top), (g.xf, g.ya_bot), (g.xpi, g.ya_bot)],
               stroke=k.INK, width=k.W_HIDDEN, dash=k.DASH_HIDDEN, join="miter")
    # bolt end above the nut
    s.rect(g.xb - 6, g.ya_top - 23, 12, 6, fill=k.STEEL_DARK, stroke=None)


def _centre_lines(s, g, up_to=None):
    top = g.ypt - 30 if up_to is None else up_to
    s.line(g.xc, top, g.xc, g.ypb + 25, stroke=k.CENTRE, width=k.W_CENTRE, dash=k.DASH_CENTRE)


def _point(s, x, y, name, dx, dy, anchor="middle"):
    s.circle(x, y, 6.5, fill=k.PAPER, stroke=k.INK, width=2.0)
    s.label(x + dx, y + dy, name, size=30, bold=True, anchor=anchor, valign="middle", halo=True)


def _points(s, g, where="above"):
    dy = -42 if where == "above" else 42
    _point(s, g.xc, g.ya, "C", 0, dy)
    _point(s, g.xa, g.ya, "A", -30 if g.mode != "geometry" else 0, dy)
    _point(s, g.xb, g.ya, "B", 34, dy)


def _cg(s, x, y, r=11.0):
    s.circle(x, y, r, fill=k.PAPER, stroke=k.INK, width=1.6)
    s.path("M%s %sL%s %sA%s %s 0 0 1 %s %sZ" % (x, y, x + r, y, r, r, x, y + r), fill=k.INK,
           stroke=None)
    s.path("M%s %sL%s %sA%s %s 0 0 1 %s %sZ" % (x, y, x - r, y, r, r, x, y - r), fill=k.INK,
           stroke=None)


def side_view(attika, mode):
    """mode: 'geometry', 'loads' or 'print' (both)."""
    g = Side(attika, mode)
    s = Svg(SIDE_W, SIDE_H, "80mm", "86mm",
            title="Side view, %s version, %s" % ("Attika" if attika else "Normal", mode))
    geo = mode in ("geometry", "print")
    loads = mode in ("loads", "print")

    _slab(s, g)
    _panel(s, g)
    _anchor(s, g)
    _centre_lines(s, g, up_to=(g.ypt - 225 if loads else None))

    # level of the panel's centre (for x and G)
    s.line(g.xpo - (114 if geo else 20), g.ypc, g.xpi + 20, g.ypc, stroke=k.CENTRE,
           width=k.W_CENTRE, dash=k.DASH_CENTRE)

    if geo:
        # h_br and x on the left
        s.vdim([g.ypt, g.ypb], 28, ["h_br"], refs=[g.xpo, g.xpo], text_side="right")
        xd_x = 100
        s.line(g.xpo - 6, g.yst, xd_x - 9, g.yst, stroke=k.INK, width=k.W_DIM)  # slab top level
        s.vdim([g.ypc, g.yst], xd_x, ["x"], refs=[None, None], text_side="right")
        # f, e and c_1 in one chain below the element
        s.hdim([g.xpo, g.xpi, g.xs, g.xb], g.ychain, ["f", "e", "c_1"],
               refs=[g.ypb, g.ypb, g.ysb, g.yst + 70])
    if mode == "geometry":
        # anchor length and lever arms above the anchor
        yl = g.ya_top - 95
        s.hdim([g.xf, g.xr], yl, ["L"], refs=[g.ya_top, g.ya_top], label_pos=[(g.xs + g.xr) / 2])
        ych = g.ya_top - 48
        s.hdim([g.xc, g.xa, g.xb], ych, ["ℓ_1", "ℓ_2"], refs=[g.ya, g.ya, g.ya - 20])
        # h_1 at the slab's end
        s.vdim([g.yst, g.ysb], g.xslab_end + 42, ["h_1"], refs=[g.xslab_end, g.xslab_end],
               text_side="right")
    if loads:
        _loads_side(s, g)
    _points(s, g, where="below" if loads else "below")
    return s


def _loads_side(s, g):
    # dead load at the centre of gravity
    _cg(s, g.xc, g.ypc)
    s.arrow(g.xc, g.ypc - 95, g.xc, g.ypc - 13, color=k.LOAD, halo=True)
    s.label(g.xc + 14, g.ypc - 62, "G", fill=k.LOAD, halo=True, valign="middle")
    # wind on the outer face
    xt = g.xpo - 72
    ys = [g.ypt + 45 + i * (g.ypb - g.ypt - 90) / 5 for i in range(6)]
    s.line(xt, ys[0], xt, ys[-1], stroke=k.LOAD, width=1.8)
    for y in ys:
        s.arrow(xt, y, g.xpo - 5, y, color=k.LOAD, width=2.2, head=17, head_w=12)
    s.label(xt - 8, (ys[1] + ys[2]) / 2, "±W", fill=k.LOAD, anchor="end", valign="middle",
            halo=True)
    # load points 1 and 2 above the top edge: H_i outward, V_i downward
    p1 = (g.xc - 38, g.ypt - 65)
    p2 = (g.xc - 100, g.ypt - 145)
    for (px, py), i in ((p1, "1"), (p2, "2")):
        s.arrow(px, py - 55, px, py, color=k.LOAD)
        s.arrow(px, py, px - 72, py, color=k.LOAD)
        s.circle(px, py, 5, fill=k.LOAD, stroke=None)
        s.label(px + 8, py - 40, "V_" + i, fill=k.LOAD, valign="middle", halo=True)
        s.label(px - 40, py - 16, "H_" + i, fill=k.LOAD, anchor="middle", halo=True)
    # a_iz from the top edge (right of the centre line), a_iy from the centre line (above)
    xz1, xz2 = g.xc + 70, g.xc + 125
    s.line(g.xpi + 6, g.ypt, xz2 + 9, g.ypt, stroke=k.INK, width=k.W_DIM)
    s.vdim([p1[1], g.ypt], xz1, ["a_1z"], refs=[p1[0], None], text_side="right")
    s.vdim([p2[1], g.ypt], xz2, ["a_2z"], refs=[p2[0], None], text_side="right")
    y1, y2 = p1[1] + 34, p2[1] - 75
    s.hdim([p1[0], g.xc], y1, ["a_1y"], refs=[p1[1], None], label_pos=[p1[0] - 34])
    s.hdim([p2[0], g.xc], y2, ["a_2y"], refs=[p2[1] - 55, None])
    # temperature
    s.label(g.xc, g.ypb - 40, "ΔT", fill=k.LOAD, anchor="middle", valign="middle", halo=True)
    # support forces on the anchor
    s.arrow(g.xa, g.yst + 95, g.xa, g.ya_bot + 1, color=k.REACTION, halo=True)
    s.label(g.xa + 14, g.yst + 62, "A_z", fill=k.REACTION, valign="middle", halo=True)
    s.arrow(g.xb, g.ya_top - 110, g.xb, g.ya_top - 24, color=k.REACTION)
    s.label(g.xb - 14, g.ya_top - 80, "B_z", fill=k.REACTION, anchor="end", valign="middle",
            halo=True)
    yx = g.ya_top - 11
    s.arrow(g.xb + 16, yx, g.xb + 112, yx, color=k.REACTION, halo=True)
    s.label(g.xb + 74, yx - 22, "B_x", fill=k.REACTION, anchor="middle", halo=True)


class Plan:
    """Coordinates of the plan view (outside at the bottom), 0.1 mm units."""

    def __init__(self):
        self.x0, self.x1 = 40.0, 680.0  # panel ends: l_br
        self.xm = (self.x0 + self.x1) / 2
        self.l0 = 320.0
        self.xa1, self.xa2 = self.xm - self.l0 / 2, self.xm + self.l0 / 2
        self.ypo = 640.0  # outer face
        self.f = 80.0
        self.ypi = self.ypo - self.f
        self.yc = self.ypo - self.f / 2
        self.e = 45.0
        self.ys = self.ypi - self.e  # slab edge
        self.ytop = 150.0  # slab drawn up to a break line here
        self.bw = 36.0  # anchor width
        self.ya = self.ys - 42.0
        self.yb = self.ya - 190.0
        self.yr = self.yb - 36.0
        self.yf = self.ypo - 22.0  # front end in the panel
        self.ychain = 728.0
        self.ylbr = 792.0


def _plan_element(s, p, loads):
    # slab, seen from above
    brk = k.break_line_h(p.ytop, p.x0 - 20, p.x1 + 20)
    poly = [(p.x0 - 20, p.ys)] + brk + [(p.x1 + 20, p.ys)]
    s.polygon(poly, fill=k.CONCRETE_VIEW, stroke=None)
    s.line(p.x0 - 20, p.ys, p.x1 + 20, p.ys, stroke=k.INK, width=k.W_THIN * 1.4)
    s.polyline(brk, stroke=k.INK, width=k.W_THIN)
    # anchor channel flush with the slab top, along the edge
    s.rect(p.x0 + 40, p.yb - 13, p.x1 - p.x0 - 80, 26, fill=k.PAPER, stroke=k.INK, width=k.W_THIN)
    s.line(p.x0 + 40, p.yb, p.x1 - 40, p.yb, stroke=k.INK, width=0.9, dash="6,5")
    # panel, cut
    s.concrete([(p.x0, p.ypi), (p.x1, p.ypi), (p.x1, p.ypo), (p.x0, p.ypo)], angle=-45.0)
    # centre lines: panel axis, symmetry axis, anchor axes
    s.line(p.x0 - 25, p.yc, p.x1 + 25, p.yc, stroke=k.CENTRE, width=k.W_CENTRE, dash=k.DASH_CENTRE)
    s.line(p.xm, p.ytop + 40, p.xm, p.ypo + 40, stroke=k.CENTRE, width=k.W_CENTRE,
           dash=k.DASH_CENTRE)
    for xa in (p.xa1, p.xa2):
        s.line(xa, p.yr - 30, xa, p.ypo + 30, stroke=k.CENTRE, width=k.W_CENTRE,
               dash=k.DASH_CENTRE)
        # anchor profile: cut by the plan's section plane
        x0 = xa - p.bw / 2
        s.rect(x0, p.yr, p.bw, p.ypi - p.yr, fill=k.STEEL, stroke=k.INK, width=2.4)
        s.polyline([(x0, p.ypi), (x0, p.yf), (x0 + p.bw, p.yf), (x0 + p.bw, p.ypi)], stroke=k.INK,
                   width=k.W_HIDDEN, dash=k.DASH_HIDDEN, join="miter")
        # washer and nut at B
        s.circle(xa, p.yb, 17, fill=k.STEEL, stroke=k.INK, width=1.2)
        r = 11.0
        hexp = [(xa + r * c, p.yb + r * d) for c, d in
                ((1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866))]
        s.polygon(hexp, fill=k.STEEL_DARK, stroke=k.INK, width=1.0)
        for yy, n in ((p.yc, "C"), (p.ya, "A"), (p.yb, "B")):
            s.circle(xa, yy, 6.5, fill=k.PAPER, stroke=k.INK, width=2.0)
            dx = -44 if xa < p.xm else 44
            if n == "C" and loads:  # F_T runs on the outer side of C
                s.label(xa - dx, yy, n, bold=True, anchor="middle", valign="middle", halo=True)
            else:
                s.label(xa + dx, yy, n, bold=True, anchor="middle", valign="middle", halo=True)


def plan_view(mode):
    p = Plan()
    s = Svg(PLAN_W, PLAN_H, "76mm", "83mm", title="Plan view, %s" % mode)
    geo = mode in ("geometry", "print")
    loads = mode in ("loads", "print")
    _plan_element(s, p, loads)
    if geo:
        edge = "(ℓ_br − ℓ_0)/2"
        s.hdim([p.x0, p.xa1, p.xa2, p.x1], p.ychain, [edge, "ℓ_0", edge],
               refs=[p.ypo, p.ypo, p.ypo, p.ypo])
        s.hdim([p.x0, p.x1], p.ylbr, ["ℓ_br"], refs=[p.ychain, p.ychain])
    if mode == "geometry":
        s.vdim([p.ys, p.ypi, p.ypo], p.x1 + 32, ["e", "f"], refs=[p.x1 + 20, p.x1, p.x1],
               text_side="right")
    if loads:
        # temperature: the panel lengthens from its middle
        s.label(p.xm, p.yc, "ΔT", fill=k.LOAD, anchor="middle", valign="middle", halo=True)
        s.arrow(p.xm - 34, p.yc, p.xm - 100, p.yc, color=k.LOAD, width=2.2, head=17, head_w=12,
                halo=True)
        s.arrow(p.xm + 34, p.yc, p.xm + 100, p.yc, color=k.LOAD, width=2.2, head=17, head_w=12,
                halo=True)
        for xa, sgn in ((p.xa1, -1), (p.xa2, 1)):
            # F_T: the panel takes the anchor's front end outwards
            x0 = xa + sgn * (p.bw / 2 + 4)
            s.arrow(x0, p.yc, x0 + sgn * 82, p.yc, color=k.LOAD, halo=True)
            s.label(x0 + sgn * 88, p.yc, "F_T", fill=k.LOAD, anchor="end" if sgn < 0 else "start",
                    valign="middle", halo=True)
            # B_y: the fastener holds the rear end back
            x1 = xa - sgn * (p.bw / 2 + 4)
            s.arrow(x1 - sgn * 90, p.yb, x1, p.yb, color=k.REACTION, halo=True)
            s.label(x1 - sgn * 50, p.yb - 28, "B_y", fill=k.REACTION, anchor="middle",
                    valign="middle", halo=True)
    return s


def all_drawings():
    out = {}
    for attika in (False, True):
        name = "attika" if attika else "normal"
        out["drawings/side_view_%s_geometry.svg" % name] = side_view(attika, "geometry")
        out["drawings/side_view_%s_loads.svg" % name] = side_view(attika, "loads")
        out["drawings/print_side_view_%s.svg" % name] = side_view(attika, "print")
    out["drawings/plan_view_geometry.svg"] = plan_view("geometry")
    out["drawings/plan_view_loads.svg"] = plan_view("loads")
    out["drawings/print_plan_view.svg"] = plan_view("print")
    return out
