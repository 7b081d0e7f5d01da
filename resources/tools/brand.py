"""The maker's logo, the mark of the KIO product line and the splash picture. The maker's and
the product line's names are written as the program's texts write them (VELSTRA, ARVENT, KIO)."""

import svgkit as k
from svgkit import Svg

NAVY = "#1f3b57"
SKY = "#8fb3d6"


def emblem(s, x, y, size, back=NAVY, fore=k.PAPER, slab=SKY):
    """The mark: a façade panel (upright bar) carried by an anchor arm over a slab, in a rounded
    square; x, y is the top left corner."""
    u = size / 100.0
    s.rect(x, y, 100 * u, 100 * u, rx=16 * u, fill=back, stroke=None)
    s.rect(x + 48 * u, y + 60 * u, 36 * u, 24 * u, fill=slab, stroke=None)
    s.rect(x + 20 * u, y + 14 * u, 18 * u, 72 * u, fill=fore, stroke=None)
    s.rect(x + 38 * u, y + 49 * u, 44 * u, 9 * u, fill=fore, stroke=None)


def logo_maker():
    s = Svg(500, 140, "500", "140", title="VELSTRA")
    emblem(s, 6, 15, 110)
    s.plain_text(134, 96, "VELSTRA", size=70, bold=True, fill=NAVY)
    w = k.text_width("VELSTRA", 70, bold=True)
    s.plain_text(134 + w + 3, 56, "®", size=24, fill=NAVY)
    return s


def logo_product():
    s = Svg(340, 120, "340", "120", title="ARVENT KIO")
    emblem(s, 6, 10, 100)
    s.plain_text(126, 40, "ARVENT", size=24, bold=True, fill="#4f6b86")
    s.plain_text(122, 104, "KIO", size=76, bold=True, fill=NAVY)
    return s


def splash():
    s = Svg(800, 600, "800", "600", title="KIO splash")
    s.raw('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#24496d"/><stop offset="1" stop-color="#142a40"/>'
          '</linearGradient></defs>')
    s.raw('<rect x="0" y="0" width="800" height="600" fill="url(#sky)"/>')
    # the element in a few light lines: panel, anchor, slab
    line = "#6f93b8"
    s.rect(560, 90, 60, 400, fill="#2b557e", stroke=line, width=3)
    s.rect(620, 330, 160, 16, fill="#5e86ae", stroke=line, width=2)
    s.rect(655, 354, 160, 90, fill="#2b557e", stroke=line, width=3)
    s.rect(668, 346, 26, 8, fill=line, stroke=None)
    s.rect(748, 313, 18, 17, fill=line, stroke=None)
    s.line(590, 70, 590, 520, stroke=line, width=1.5, dash="30,8,5,8")
    emblem(s, 60, 70, 96, back=k.PAPER, fore=NAVY, slab=SKY)
    s.plain_text(60, 232, "VELSTRA® ARVENT", size=30, bold=True, fill="#cfe0f0")
    s.plain_text(54, 378, "KIO", size=150, bold=True, fill=k.PAPER)
    s.plain_text(60, 430, "Brüstungsanker · Support corbel", size=28, fill="#cfe0f0")
    s.rect(60, 456, 400, 3, fill=SKY, stroke=None)
    s.plain_text(60, 548, "Version @PROJECT_VERSION@", size=24, fill="#cfe0f0")
    return s


def all_brand():
    return {
        "images/logo_velstra.svg": logo_maker(),
        "images/logo_kio.svg": logo_product(),
        "images/splash.svg.in": splash(),
    }
