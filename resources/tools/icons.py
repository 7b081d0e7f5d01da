"""Icons of the head menu, the main window's buttons and the print preview: 32 x 32, one line
style (2 px strokes, round ends) in the program's dark blue, an accent in light blue."""

import math

import svgkit as k
from svgkit import Svg

INK = "#23384d"
ACCENT = "#2f7cc0"
LIGHT = "#dbe8f5"
RED = "#c62828"
SW = 2.0


class Icon(Svg):
    def __init__(self, title):
        super().__init__(32, 32, "32", "32", title=title)

    def ln(self, *pts, color=INK, w=SW):
        self.polyline(pts, stroke=color, width=w, cap="round", join="round")

    def shape(self, d, fill="none", color=INK, w=SW):
        self.path(d, fill=fill, stroke=color, width=w)


def page(s, x=7, y=3, w=18, h=26, fold=6, fill=k.PAPER):
    s.shape("M%s %sH%sL%s %sV%sH%sZ" % (x, y, x + w - fold, x + w, y + fold, y + h, x), fill=fill)
    s.shape("M%s %sV%sH%s" % (x + w - fold, y, y + fold, x + w), w=1.6)


def plus(s, cx, cy, r, color=ACCENT, w=2.4):
    s.ln((cx - r, cy), (cx + r, cy), color=color, w=w)
    s.ln((cx, cy - r), (cx, cy + r), color=color, w=w)


def i_new():
    s = Icon("New")
    page(s)
    s.circle(23, 23, 7, fill=ACCENT, stroke=None)
    plus(s, 23, 23, 3.6, color=k.PAPER, w=2.2)
    return s


def i_open():
    s = Icon("Open")
    s.shape("M3 8V26H25L29 14H9L5 26", fill=LIGHT)
    s.shape("M3 8V5H11L13 8H23V11")
    return s


def floppy(s):
    s.shape("M5 4H23L28 9V28H5Z", fill=LIGHT)
    s.shape("M10 4V11H21V4", fill=k.PAPER, w=1.8)
    s.rect(9, 17, 15, 11, fill=k.PAPER, stroke=INK, width=1.8)
    s.ln((17, 6), (17, 9), w=2.2)


def i_save():
    s = Icon("Save")
    floppy(s)
    return s


def i_save_as():
    s = Icon("Save as")
    floppy(s)
    s.shape("M19 29L20 24L28 16L31 19L23 27Z", fill=k.PAPER, color=ACCENT, w=1.8)
    return s


def i_calculate():
    s = Icon("Calculate")
    s.rect(6, 3, 20, 26, rx=2.5, fill=LIGHT, stroke=INK, width=SW)
    s.rect(9.5, 6.5, 13, 6, fill=k.PAPER, stroke=INK, width=1.6)
    for r in range(3):
        for c in range(3):
            col = ACCENT if (r, c) == (2, 2) else INK
            s.rect(9.5 + c * 4.6, 15.5 + r * 4.2, 3.4, 2.8, fill=col, stroke=None)
    return s


def printer(s):
    s.shape("M9 11V3H23V11")
    s.shape("M6 23H3V11H29V23H26", fill=LIGHT)
    s.rect(9, 18, 14, 11, fill=k.PAPER, stroke=INK, width=SW)
    s.ln((12, 22), (20, 22), w=1.4)
    s.ln((12, 25.5), (18, 25.5), w=1.4)
    s.circle(25, 15, 1.3, fill=ACCENT, stroke=None)


def i_print():
    s = Icon("Print")
    printer(s)
    return s


def i_print_documents():
    s = Icon("Print documents")
    page(s, 11, 2, 17, 22, fill=LIGHT)
    page(s, 5, 7, 17, 22)
    for y in (15, 19, 23):
        s.ln((9, y), (18, y), w=1.4)
    return s


def i_design_notes():
    s = Icon("Design notes")
    s.shape("M16 8C12 5 7 5 3 6V26C7 25 12 25 16 28C20 25 25 25 29 26V6C25 5 20 5 16 8Z",
            fill=LIGHT)
    s.ln((16, 8), (16, 28))
    for y in (12, 16, 20):
        s.ln((6.5, y - 0.5), (12.5, y), w=1.3)
        s.ln((19.5, y), (25.5, y - 0.5), w=1.3, color=ACCENT)
    return s


def i_bim():
    s = Icon("BIM")
    top = [(16, 3), (28, 9.5), (16, 16), (4, 9.5)]
    s.polygon(top, fill=LIGHT, stroke=INK, width=SW, join="round")
    s.polygon([(4, 9.5), (16, 16), (16, 29), (4, 22.5)], fill=k.PAPER, stroke=INK, width=SW,
              join="round")
    s.polygon([(16, 16), (28, 9.5), (28, 22.5), (16, 29)], fill=ACCENT, stroke=INK, width=SW,
              join="round")
    return s


def i_options():
    s = Icon("Options")
    pts = []
    n = 8
    for i in range(2 * n):
        a = math.pi * i / n
        r = 13 if (i // 1) % 2 == 0 else 9.6
        a0 = a - (0.16 if r == 13 else -0.16)
        pts.append((16 + r * math.cos(a0), 16 + r * math.sin(a0)))
    teeth = []
    for i in range(n):
        a = 2 * math.pi * i / n
        for da, r in ((-0.28, 10.2), (-0.17, 13.4), (0.17, 13.4), (0.28, 10.2)):
            teeth.append((16 + r * math.cos(a + da), 16 + r * math.sin(a + da)))
    s.polygon(teeth, fill=LIGHT, stroke=INK, width=1.8, join="round")
    s.circle(16, 16, 4.2, fill=k.PAPER, stroke=ACCENT, width=2.2)
    return s


def arc_arrow(s, cx, cy, r, a0, a1, color):
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s.shape("M%s %sA%s %s 0 0 1 %s %s" % (k.fmt(x0), k.fmt(y0), r, r, k.fmt(x1), k.fmt(y1)),
            color=color, w=2.4)
    # head at the end, along the tangent
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    hp = [(x1 + tx * 5, y1 + ty * 5), (x1 + nx * 4.2, y1 + ny * 4.2),
          (x1 - nx * 4.2, y1 - ny * 4.2)]
    s.polygon(hp, fill=color, stroke=None)


def i_update():
    s = Icon("Update")
    arc_arrow(s, 16, 16, 11, math.radians(200), math.radians(340), INK)
    arc_arrow(s, 16, 16, 11, math.radians(20), math.radians(160), ACCENT)
    return s


def info(s, fill):
    s.circle(16, 16, 13, fill=fill, stroke=INK if fill != ACCENT else None, width=SW)
    col = k.PAPER if fill == ACCENT else INK
    s.circle(16, 9.5, 2.0, fill=col, stroke=None)
    s.rect(14.2, 13.5, 3.6, 11, rx=1, fill=col, stroke=None)


def i_information():
    s = Icon("Information")
    info(s, LIGHT)
    return s


def i_detail_info():
    s = Icon("Detail information")
    info(s, ACCENT)
    return s


def i_language():
    s = Icon("Language")
    s.shape("M3 5H19V16H11L6 20V16H3Z", fill=LIGHT)
    s.shape("M13 19V27H20L25 31V27H29V14H22", fill=k.PAPER, color=ACCENT)
    s.plain_text(11, 14, "A", size=10, bold=True, fill=INK, anchor="middle")
    s.plain_text(21, 25, "Z", size=10, bold=True, fill=ACCENT, anchor="middle")
    return s


def i_language_german():
    s = Icon("Deutsch")
    for i, col in enumerate(("#000000", "#dd0000", "#ffce00")):
        s.rect(2, 7 + i * 6, 28, 6, fill=col, stroke=None)
    s.rect(2, 7, 28, 18, stroke="#7a7a7a", width=0.8)
    return s


def i_language_english():
    s = Icon("English")
    blue, red = "#012169", "#c8102e"
    s.rect(2, 7, 28, 18, fill=blue, stroke=None)
    s.ln((2, 7), (30, 25), color=k.PAPER, w=3.6)
    s.ln((30, 7), (2, 25), color=k.PAPER, w=3.6)
    s.ln((2, 7), (30, 25), color=red, w=1.2)
    s.ln((30, 7), (2, 25), color=red, w=1.2)
    s.rect(13, 7, 6, 18, fill=k.PAPER, stroke=None)
    s.rect(2, 13, 28, 6, fill=k.PAPER, stroke=None)
    s.rect(14.2, 7, 3.6, 18, fill=red, stroke=None)
    s.rect(2, 14.2, 28, 3.6, fill=red, stroke=None)
    s.rect(2, 7, 28, 18, stroke="#7a7a7a", width=0.8)
    return s


def i_web():
    s = Icon("Web")
    s.circle(16, 16, 13, fill=LIGHT, stroke=INK, width=SW)
    s.shape("M16 3C10 8 10 24 16 29C22 24 22 8 16 3", w=1.6)
    s.ln((3, 16), (29, 16), w=1.6)
    s.shape("M5.5 9.5H26.5M5.5 22.5H26.5", w=1.4, color=ACCENT)
    return s


def i_save_image():
    s = Icon("Save picture")
    s.rect(3, 5, 22, 18, rx=2, fill=LIGHT, stroke=INK, width=SW)
    s.shape("M5 21L11 13L15 18L18 15L23 21", fill=k.PAPER, w=1.6)
    s.circle(19, 10, 2, fill=ACCENT, stroke=None)
    s.circle(25, 25, 6.5, fill=ACCENT, stroke=None)
    s.ln((25, 21.5), (25, 28), color=k.PAPER, w=2)
    s.ln((22.2, 25.5), (25, 28.3), (27.8, 25.5), color=k.PAPER, w=2)
    return s


def i_result():
    s = Icon("Results")
    s.rect(6, 5, 20, 24, rx=2, fill=LIGHT, stroke=INK, width=SW)
    s.rect(11, 3, 10, 5, rx=1.5, fill=k.PAPER, stroke=INK, width=1.8)
    s.ln((10, 18), (14, 22), (22, 13), color=ACCENT, w=3)
    return s


def i_project_settings():
    s = Icon("Project data")
    page(s, 4, 3, 19, 26)
    for y in (12, 16, 20):
        s.ln((8, y), (16, y), w=1.4)
    s.shape("M16 29L17 24L26 15L29 18L20 27Z", fill=k.PAPER, color=ACCENT, w=1.8)
    return s


def i_member_add():
    s = Icon("Add member")
    s.circle(16, 16, 13, fill=ACCENT, stroke=None)
    plus(s, 16, 16, 7, color=k.PAPER, w=3)
    return s


def i_member_delete():
    s = Icon("Delete member")
    s.shape("M7 9L9 29H23L25 9", fill=LIGHT)
    s.ln((4, 8), (28, 8))
    s.shape("M12 8V4H20V8")
    for x in (13, 16, 19):
        s.ln((x, 13), (x, 25), w=1.5, color=RED if x == 16 else INK)
    return s


def i_export_pdf():
    s = Icon("Export PDF")
    page(s, 5, 2, 20, 28)
    s.rect(2, 15, 22, 10, rx=1.5, fill=RED, stroke=None)
    s.plain_text(13, 23.3, "PDF", size=8.5, bold=True, fill=k.PAPER, anchor="middle")
    return s


def small_page(s):
    s.rect(9, 6, 14, 20, fill=k.PAPER, stroke=INK, width=1.8)


def i_zoom_page():
    s = Icon("Zoom page")
    small_page(s)
    for (x, y), (dx, dy) in (((4, 4), (1, 1)), ((28, 4), (-1, 1)), ((4, 28), (1, -1)),
                             ((28, 28), (-1, -1))):
        s.ln((x + dx * 4, y), (x, y), (x, y + dy * 4), color=ACCENT, w=2.2)
    return s


def i_zoom_page_width():
    s = Icon("Zoom page width")
    small_page(s)
    for x, d in ((3, 1), (29, -1)):
        s.ln((x, 16), (x + d * 5, 16), color=ACCENT, w=2.2)
        s.ln((x + d * 3, 13), (x, 16), (x + d * 3, 19), color=ACCENT, w=2.2)
    return s


def i_zoom_100():
    s = Icon("Zoom 100 %")
    s.circle(13, 13, 10, fill=LIGHT, stroke=INK, width=SW)
    s.ln((20.5, 20.5), (29, 29), w=3.4)
    s.plain_text(13, 16.4, "1:1", size=9.5, bold=True, fill=ACCENT, anchor="middle")
    return s


def chevron(s, d):
    s.circle(16, 16, 13, fill=LIGHT, stroke=INK, width=SW)
    if d < 0:
        s.ln((18.5, 9), (11.5, 16), (18.5, 23), color=ACCENT, w=3)
    else:
        s.ln((13.5, 9), (20.5, 16), (13.5, 23), color=ACCENT, w=3)


def i_page_back():
    s = Icon("Previous page")
    chevron(s, -1)
    return s


def i_page_next():
    s = Icon("Next page")
    chevron(s, 1)
    return s


def i_question():
    s = Icon("Question")
    s.circle(16, 16, 14, fill=ACCENT, stroke=None)
    s.shape("M11.5 12.5C11.5 9.5 13.5 8 16 8C18.7 8 20.5 9.7 20.5 12C20.5 15.5 16 15.5 16 19.5",
            color=k.PAPER, w=3)
    s.circle(16, 24.3, 2, fill=k.PAPER, stroke=None)
    return s


ICONS = {
    "new": i_new, "open": i_open, "save": i_save, "save_as": i_save_as,
    "calculate": i_calculate, "print": i_print, "print_documents": i_print_documents,
    "design_notes": i_design_notes, "bim": i_bim, "options": i_options, "update": i_update,
    "information": i_information, "language": i_language, "language_german": i_language_german,
    "language_english": i_language_english, "web": i_web, "save_image": i_save_image,
    "result": i_result, "project_settings": i_project_settings, "member_add": i_member_add,
    "member_delete": i_member_delete, "detail_info": i_detail_info, "export_pdf": i_export_pdf,
    "zoom_page": i_zoom_page, "zoom_page_width": i_zoom_page_width, "zoom_100": i_zoom_100,
    "page_back": i_page_back, "page_next": i_page_next, "question": i_question,
}


def all_icons():
    return {"icons/%s.svg" % name: fn() for name, fn in ICONS.items()}
