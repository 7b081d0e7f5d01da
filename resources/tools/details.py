"""Detail pictures of the anchor-details dialog: the splitting-tension reinforcement at the slab
edge under the front bearing A, and the fastener at the rear bearing B as anchor channel with
T-bolt or as anchor (dowel). Sections along the anchor, in the stylesheet of the drawings."""

import svgkit as k
from svgkit import Svg

W, H = 960, 560
REBAR = "#3b2f2a"


def _slab(s, x0, x1, top, bottom, left_edge=True):
    brk = k.break_line_v(x1, top, bottom)
    if left_edge:
        poly = [(x0, top)] + brk + [(x0, bottom)]
        s.concrete(poly, open_edges=set(range(1, len(brk))))
    else:
        brk0 = list(reversed(k.break_line_v(x0, top, bottom)))
        poly = brk + brk0
        s.polygon(poly, fill=k.CONCRETE, stroke=None)
        s.hatch(poly)
        s.line(x0, top, x1, top, width=k.W_OUTLINE, cap="square")
        s.line(x0, bottom, x1, bottom, width=k.W_OUTLINE, cap="square")
        s.polyline(brk0, width=k.W_THIN)
    s.polyline(brk, width=k.W_THIN)


def _anchor_profile(s, x0, x1, top, bottom, hole=None):
    """The anchor lying on the slab, cut along its axis; hole = (x, half width) of the slotted
    hole at B."""
    if hole:
        hx, hw = hole
        s.rect(x0, top, hx - hw - x0, bottom - top, fill=k.STEEL, stroke=k.INK, width=2.4)
        s.rect(hx + hw, top, x1 - hx - hw, bottom - top, fill=k.STEEL, stroke=k.INK, width=2.4)
    else:
        s.rect(x0, top, x1 - x0, bottom - top, fill=k.STEEL, stroke=k.INK, width=2.4)


def _bolt_top(s, x, y_anchor_top, y_shank_bottom):
    """Shank from y_shank_bottom up through the anchor, serrated washer, nut and bolt end."""
    s.rect(x - 11, y_anchor_top - 62, 22, y_shank_bottom - (y_anchor_top - 62), fill=k.STEEL_DARK,
           stroke=k.INK, width=1.2)
    # serrated (X-) washer with its teeth on the anchor
    wt = y_anchor_top - 18
    teeth = [(x - 44, wt)]
    n = 8
    for i in range(n + 1):
        teeth.append((x - 44 + i * 88 / n, y_anchor_top if i % 2 else y_anchor_top - 6))
    teeth.append((x + 44, wt))
    s.polygon(teeth, fill=k.STEEL, stroke=k.INK, width=1.4)
    s.rect(x - 30, wt - 30, 60, 30, fill=k.STEEL, stroke=k.INK, width=2.0)  # nut
    s.line(x - 10, wt - 30, x - 10, wt, stroke=k.INK, width=1.0)
    s.line(x + 10, wt - 30, x + 10, wt, stroke=k.INK, width=1.0)
    return wt - 30


def _fastener_forces(s, x, y_top, y_anchor):
    s.arrow(x, y_top - 12, x, y_top - 100, color=k.REACTION)
    s.label(x + 16, y_top - 72, "B_z", fill=k.REACTION, valign="middle", halo=True)
    s.arrow(x + 255, y_anchor, x + 375, y_anchor, color=k.REACTION, double=True)
    s.label(x + 315, y_anchor - 26, "±B_x", fill=k.REACTION, anchor="middle", halo=True)


def anchor_channel():
    s = Svg(W, H, "480", "280", title="Fastener at B: anchor channel with T-bolt")
    top, bottom = 250.0, 530.0
    xb = 470.0
    _slab(s, 30, 930, top, bottom, left_edge=False)
    # channel, cut across: C-profile flush with the slab top, lips inwards
    cw, cd, t = 96.0, 78.0, 11.0
    s.rect(xb - cw / 2, top, cw, cd, fill=k.STEEL, stroke=k.INK, width=2.0)
    s.rect(xb - cw / 2 + t, top + t, cw - 2 * t, cd - 2 * t, fill=k.PAPER, stroke=k.INK, width=1.2)
    s.rect(xb - 15, top - 1, 30, t + 1, fill=k.PAPER, stroke=None)
    s.line(xb - 15, top, xb - 15, top + t, width=1.2)
    s.line(xb + 15, top, xb + 15, top + t, width=1.2)
    # channel anchor (I-shaped stud) into the slab
    s.rect(xb - 9, top + cd, 18, 120, fill=k.STEEL, stroke=k.INK, width=1.4)
    s.rect(xb - 30, top + cd + 120, 60, 14, fill=k.STEEL, stroke=k.INK, width=1.4)
    # T-bolt: hammer head under the lips
    s.rect(xb - 33, top + t + 2, 66, 22, fill=k.STEEL_DARK, stroke=k.INK, width=1.4)
    a_top, a_bot = top - 52, top - 8
    s.rect(150, a_bot, 160, 8, fill=k.STEEL_DARK, stroke=k.INK, width=1.0)  # bearing plate
    _anchor_profile(s, 30, 700, a_top, a_bot, hole=(xb, 15))
    s.polyline(k.break_line_v(30, a_top - 4, a_bot + 4, amp=8), width=k.W_THIN)
    y = _bolt_top(s, xb, a_top, top + t + 2)
    s.line(xb, y - 30, xb, top + cd + 150, stroke=k.CENTRE, width=k.W_CENTRE, dash=k.DASH_CENTRE)
    _fastener_forces(s, xb, y - 30, (a_top + a_bot) / 2)
    s.circle(xb, (a_top + a_bot) / 2, 7, fill=k.PAPER, stroke=k.INK, width=2.0)
    s.label(xb - 62, (a_top + a_bot) / 2 - 40, "B", bold=True, anchor="middle", valign="middle",
            halo=True)
    return s


def dowel():
    s = Svg(W, H, "480", "280", title="Fastener at B: anchor (dowel)")
    top, bottom = 250.0, 530.0
    xb = 470.0
    _slab(s, 30, 930, top, bottom, left_edge=False)
    # drilled hole with the anchor: expansion sleeve and cone at its bottom
    depth = 200.0
    s.rect(xb - 17, top, 34, depth, fill=k.PAPER, stroke=k.INK, width=1.4)
    s.polygon([(xb - 10, top + depth - 60), (xb + 10, top + depth - 60), (xb + 17, top + depth - 6),
               (xb - 17, top + depth - 6)], fill=k.STEEL_DARK, stroke=k.INK, width=1.2)  # cone
    a_top, a_bot = top - 52, top - 8
    s.rect(150, a_bot, 160, 8, fill=k.STEEL_DARK, stroke=k.INK, width=1.0)
    _anchor_profile(s, 30, 700, a_top, a_bot, hole=(xb, 15))
    s.polyline(k.break_line_v(30, a_top - 4, a_bot + 4, amp=8), width=k.W_THIN)
    y = _bolt_top(s, xb, a_top, top + depth - 60)
    for sx in (xb - 17, xb + 11):  # expansion sleeve around the shank
        s.rect(sx, top + depth - 90, 6, 84, fill=k.STEEL, stroke=k.INK, width=1.2)
    s.line(xb, y - 30, xb, top + depth + 30, stroke=k.CENTRE, width=k.W_CENTRE, dash=k.DASH_CENTRE)
    _fastener_forces(s, xb, y - 30, (a_top + a_bot) / 2)
    s.circle(xb, (a_top + a_bot) / 2, 7, fill=k.PAPER, stroke=k.INK, width=2.0)
    s.label(xb - 62, (a_top + a_bot) / 2 - 40, "B", bold=True, anchor="middle", valign="middle",
            halo=True)
    return s


def gap_reinforcement():
    s = Svg(W, H, "480", "280", title="Splitting-tension reinforcement at the slab edge")
    # panel (left, broken off above and below) and slab with its edge
    px0, px1 = 40.0, 150.0
    pt, pb = 30.0, 545.0
    top_brk = k.break_line_h(pt, px0, px1, amp=9)
    bot_brk = list(reversed(k.break_line_h(pb, px0, px1, amp=9)))
    poly = top_brk + bot_brk
    s.polygon(poly, fill=k.CONCRETE, stroke=None)
    s.hatch(poly, angle=-45.0)
    s.line(px0, pt, px0, pb, width=k.W_OUTLINE)
    s.line(px1, pt, px1, pb, width=k.W_OUTLINE)
    s.polyline(top_brk, width=k.W_THIN)
    s.polyline(bot_brk, width=k.W_THIN)
    xe = 215.0  # slab edge
    top, bottom = 260.0, 500.0
    _slab(s, xe, 930, top, bottom)
    # edge stirrup (U around the edge) with a longitudinal bar in each corner
    c = 34.0
    xs, xr = xe + c, 640.0
    yt, yb = top + c, bottom - c
    r = 22.0
    d = ("M%s %sL%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 0 %s %sL%s %s" % (
        xr, yt, xs + r, yt, r, r, xs, yt + r, xs, yb - r, r, r, xs + r, yb, xr, yb))
    s.path(d, stroke=REBAR, width=8.0, cap="butt")
    for yy in (yt + 13, yb - 13):
        s.circle(xs + 13, yy, 8, fill=REBAR, stroke=None)
    for xx in (380.0, 520.0):
        s.circle(xx, yt + 13, 7, fill=REBAR, stroke=None)
        s.circle(xx, yb - 13, 7, fill=REBAR, stroke=None)
    # anchor on its bearing at A, about 50 mm from the slab edge
    xa = xe + 95.0
    a_top, a_bot = top - 52, top - 8
    s.rect(xa - 34, a_bot, 68, 8, fill=k.STEEL_DARK, stroke=k.INK, width=1.0)
    s.rect(px1, a_top, 930 - px1, a_bot - a_top, fill=k.STEEL, stroke=k.INK, width=2.4)
    s.polyline([(px1, a_top), (80, a_top), (80, a_bot), (px1, a_bot)], width=k.W_HIDDEN,
               dash=k.DASH_HIDDEN, join="miter")
    s.polyline(k.break_line_v(930, a_top - 4, a_bot + 4, amp=8), width=k.W_THIN)
    # the bearing force spreads into the slab and splits it across
    for dx in (-60.0, -20.0, 20.0, 60.0):
        s.line(xa + dx / 2, top + 4, xa + dx * 1.25, bottom - 52, stroke=k.LOAD, width=1.4,
               dash="9,6")
    s.arrow(xa - 18, top + 118, xa - 92, top + 118, color=k.LOAD, width=2.4, head=16, head_w=12)
    s.arrow(xa + 18, top + 118, xa + 92, top + 118, color=k.LOAD, width=2.4, head=16, head_w=12)
    s.arrow(xa, a_top - 120, xa, a_top - 4, color=k.REACTION)
    s.label(xa + 16, a_top - 80, "A_z", fill=k.REACTION, valign="middle", halo=True)
    s.circle(xa, (a_top + a_bot) / 2, 7, fill=k.PAPER, stroke=k.INK, width=2.0)
    s.label(xa - 44, (a_top + a_bot) / 2 - 42, "A", bold=True, anchor="middle", valign="middle",
            halo=True)
    # distance of A from the slab edge
    s.hdim([xe, xa], a_top - 150, ["≥ 50"], refs=[top, a_top])
    # the reinforcement note with a leader to the stirrup
    s.polyline([(560, yb), (600, 535), (660, 535)], stroke=k.INK, width=1.6)
    s.circle(560, yb, 5, fill=k.INK, stroke=None)
    s.label(670, 535, "≥ 1 Ø 8 mm", size=34, bold=True, valign="middle")
    return s


def all_details():
    return {
        "details/gap_reinforcement.svg": gap_reinforcement(),
        "details/anchor_channel_t_bolt.svg": anchor_channel(),
        "details/dowel.svg": dowel(),
    }
