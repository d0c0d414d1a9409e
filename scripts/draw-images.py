#!/usr/bin/env python3
"""Draws the module's and the host's images by name as PNG files.

Run from anywhere: python3 scripts/draw-images.py
Writes resources/Quelvo.bundle/*.png (the module's icons and backgrounds) and
resources/Host.bundle/*.png (the booking screens' images). Standard library only: each picture
is a few flat shapes in the module's palette, anti-aliased by supersampling.
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODULE = os.path.join(ROOT, "resources", "Quelvo.bundle")
HOST = os.path.join(ROOT, "resources", "Host.bundle")


def hex_color(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


MAIN = hex_color("25317A")
BLUE = hex_color("0D4D91")
SILVER = hex_color("F0F4F7")
TEXT_GREY = hex_color("636363")
ORANGE = hex_color("C66B28")
LIGHT_GREY = hex_color("E4E6E7")
GREEN = hex_color("248D44")
TOMATO = hex_color("FF6347")
WHITE = (255, 255, 255, 255)
GOLD = hex_color("E2B33C")
METAL = hex_color("AEB6BF")
CLEAR = (0, 0, 0, 0)


# ---- PNG writing


def write_png(path, width, height, pixels):
    """pixels: a list of rows, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


# ---- Shapes: functions of a point (in the drawing's own units) that say whether it is inside.


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if radius <= 0:
            return True
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius

    return inside


def segment(x0, y0, x1, y1, width):
    """A stroke with round caps."""
    lx, ly = x1 - x0, y1 - y0
    length2 = lx * lx + ly * ly or 1e-9
    half2 = (width / 2) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * lx + (y - y0) * ly) / length2))
        px, py = x0 + t * lx - x, y0 + t * ly - y
        return px * px + py * py <= half2

    return inside


def polyline(points, width):
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    return inside


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(hole(x, y) for hole in holes)


# ---- Rendering


def blend(under, over, coverage):
    alpha = over[3] / 255 * coverage
    if alpha <= 0:
        return under
    base = under[3] / 255
    out = alpha + base * (1 - alpha)
    if out <= 0:
        return CLEAR
    channels = [round((over[i] * alpha + under[i] * base * (1 - alpha)) / out) for i in range(3)]
    return (channels[0], channels[1], channels[2], round(out * 255))


def render(width, height, layers, units=None, background=None, samples=4):
    """Paints (shape, colour) layers in order. Shapes use a drawing of `units` (w, h) units,
    scaled to the pixel size; `background` is a function of the pixel (x, y) giving its colour."""
    units = units or (width, height)
    sx, sy = units[0] / width, units[1] / height
    offsets = [(i + 0.5) / samples for i in range(samples)]
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            color = background(px, py) if background else CLEAR
            for shape, paint in layers:
                hits = 0
                for oy in offsets:
                    for ox in offsets:
                        if shape((px + ox) * sx, (py + oy) * sy):
                            hits += 1
                if hits:
                    color = blend(color, paint, hits / (samples * samples))
            row.append(color)
        rows.append(row)
    return rows


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def vertical_gradient(top, bottom, height):
    return lambda x, y: mix(top, bottom, y / max(height - 1, 1))


def horizontal_gradient(left, right, width):
    return lambda x, y: mix(left, right, x / max(width - 1, 1))


# ---- Glyphs, in a 24 × 24 drawing


def chevron_left(w=2.6):
    return polyline([(15, 5), (8, 12), (15, 19)], w)


def chevron_right(w=2.6):
    return polyline([(9, 5), (16, 12), (9, 19)], w)


def cross(w=2.4):
    return union(segment(6, 6, 18, 18, w), segment(18, 6, 6, 18, w))


def plus(size=7, w=2.4):
    return union(segment(12 - size, 12, 12 + size, 12, w), segment(12, 12 - size, 12, 12 + size, w))


def minus_bar(size=7, w=2.4):
    return segment(12 - size, 12, 12 + size, 12, w)


def check(w=2.4):
    return polyline([(7, 12.5), (10.5, 16), (17, 8.5)], w)


def cart():
    basket = polygon([(6, 7), (21, 7), (19, 15), (8, 15)])
    handle = polyline([(2, 4), (5, 4), (8, 15), (19, 15)], 1.8)
    return union(basket, handle, circle(9, 19, 1.8), circle(18, 19, 1.8))


def house():
    roof = polygon([(12, 3), (22, 12), (19, 12), (19, 21), (5, 21), (5, 12), (2, 12)])
    return minus(roof, rect(10, 14, 14, 21))


def person():
    return union(circle(12, 8, 4.2), minus(circle(12, 22, 8.5), rect(0, 22, 24, 30)))


def bank_card():
    return minus(rect(2, 5, 22, 19, 2.2), rect(2, 8.5, 22, 11), rect(5, 14, 11, 15.6))


def truck():
    body = rect(1.5, 6, 14.5, 16, 1)
    cab = polygon([(15.5, 9), (19.5, 9), (22.5, 13), (22.5, 16), (15.5, 16)])
    wheels = union(circle(6, 17.5, 2.4), circle(18, 17.5, 2.4))
    return minus(union(body, cab, wheels), circle(6, 17.5, 0.9), circle(18, 17.5, 0.9))


def store():
    awning = polygon([(3, 4), (21, 4), (22.5, 10), (1.5, 10)])
    walls = rect(4, 10, 20, 21)
    return minus(union(awning, walls), rect(10, 14, 14, 21), rect(15.5, 12, 18.5, 15))


def ticket():
    body = rect(2, 6, 22, 18, 2)
    return minus(body, circle(2, 12, 2.4), circle(22, 12, 2.4), union(*[rect(11.3, y, 12.7, y + 1.6) for y in (7.5, 10.5, 13.5)]))


def gift():
    box = rect(3, 10, 21, 21, 1)
    lid = rect(2, 7, 22, 10.5, 1)
    bow = union(ring(9, 5, 2.6, 1.4), ring(15, 5, 2.6, 1.4))
    return minus(union(box, lid, bow), rect(11, 7, 13, 21))


def heart():
    return union(circle(8.2, 9.5, 4.6), circle(15.8, 9.5, 4.6), polygon([(3.9, 11.4), (20.1, 11.4), (12, 20.5)]))


def location_pin():
    pin = union(circle(12, 9.5, 6.5), polygon([(6.3, 12.6), (17.7, 12.6), (12, 22)]))
    return minus(pin, circle(12, 9.5, 2.6))


def info():
    return minus(circle(12, 12, 10), rect(10.8, 10.5, 13.2, 17.5, 0.6), circle(12, 7.5, 1.4))


def magnifier():
    return union(ring(10, 10, 7, 2.2), segment(15, 15, 20.5, 20.5, 2.8))


def bank():
    roof = polygon([(12, 2.5), (22, 8), (2, 8)])
    columns = union(*[rect(x, 10, x + 2.2, 17.5) for x in (4.5, 9, 13, 17.3)])
    return union(roof, columns, rect(2.5, 18.5, 21.5, 21))


def banknote():
    return minus(rect(1.5, 6, 22.5, 18, 1.5), ring(12, 12, 3.6, 1.4), circle(5, 12, 1.2), circle(19, 12, 1.2))


def bag():
    body = polygon([(4, 8), (20, 8), (21, 21), (3, 21)])
    return union(body, minus(ring(12, 8, 4.5, 1.8), rect(0, 8, 24, 24)))


def picture():
    frame = minus(rect(3, 5, 21, 19, 1.5), rect(5, 7, 19, 17))
    hills = polygon([(5, 17), (10, 11), (13, 14.5), (15, 12.5), (19, 17)])
    return frame, hills, circle(15.5, 9.5, 1.6)


def hotel():
    tower = rect(5, 3, 19, 21, 1)
    windows = union(*[rect(x, y, x + 2.4, y + 2.4) for x in (8, 13.6) for y in (6, 10.5)])
    return union(minus(tower, windows, rect(10.2, 15, 13.8, 21)), rect(2, 20, 22, 21.6))


def medal():
    ribbon = union(polygon([(7, 2), (10.5, 2), (13, 9), (10, 10)]), polygon([(17, 2), (13.5, 2), (11, 9), (14, 10)]))
    return ribbon, circle(12, 15, 6.5), ring(12, 15, 4.5, 1.1)


# ---- The pictures


def icon(layers, size=24):
    return render(size, size, layers, units=(24, 24))


def module_images():
    images = {}

    def flat(name, shape, color, size=24):
        images[name] = (size, size, icon([(shape, color)], size))

    flat("ic_arrow_left", chevron_left(), WHITE)
    flat("ic_right_arrow_main", chevron_right(2.2), MAIN)
    flat("ic_close", cross(), TEXT_GREY)
    flat("ic_close_white", cross(), WHITE)
    flat("ic_plus", plus(), MAIN)
    flat("ic_cart_white", cart(), WHITE)
    flat("ic_cart_order", cart(), BLUE)
    flat("ic_yourcart", cart(), MAIN)
    flat("ic_buy_item_focus", store(), MAIN, 28)
    flat("ic_personal_forcus", person(), MAIN, 28)
    flat("ic_card", bank_card(), MAIN)
    flat("ic_gift", gift(), TOMATO)
    flat("ic_shipping1", truck(), MAIN)
    flat("ic_promos", ticket(), ORANGE)
    flat("ic_info", info(), MAIN)
    flat("ic_location", location_pin(), MAIN)
    flat("ic_love_red", heart(), TOMATO)
    flat("icon_search", magnifier(), TEXT_GREY)
    flat("ic_open_banking", bank(), MAIN)
    flat("ic_payment_cod", banknote(), GREEN)
    flat("ic_non_select", ring(12, 12, 9, 1.8), TEXT_GREY)
    images["ic_selected"] = (24, 24, icon([(circle(12, 12, 9), MAIN), (check(2.2), WHITE)]))
    images["vrk_logo_payment2"] = (24, 24, icon([(rect(2, 2, 22, 22, 5), BLUE), (house(), WHITE)]))

    for name, glyph in (("ic_minus_booking", minus_bar(5)), ("ic_plus_booking", plus(5))):
        images[name] = (24, 24, icon([(ring(12, 12, 11, 1.6), LIGHT_GREY), (glyph, LIGHT_GREY)]))
        images[name + "_blue"] = (24, 24, icon([(ring(12, 12, 11, 1.6), BLUE), (glyph, BLUE)]))

    for name, color in (("ic_gold.png", GOLD), ("ic_silver.png", METAL), ("ic_cu.png", ORANGE)):
        ribbon, disc, inner = medal()
        images[name] = (24, 24, icon([(ribbon, MAIN), (disc, color), (inner, WHITE)]))

    frame, hills, sun = picture()
    images["img_empty.png"] = (100, 100, render(100, 100, [(frame, LIGHT_GREY), (hills, LIGHT_GREY), (sun, LIGHT_GREY)],
                                                units=(24, 24), background=lambda x, y: SILVER, samples=3))
    images["ic_payment_result"] = (120, 120, render(120, 120, [(circle(12, 12, 11), GREEN), (check(2), WHITE)],
                                                    units=(24, 24), samples=3))
    images["ic_personal_avatar_male"] = (80, 80, render(80, 80, [(circle(12, 12, 12), SILVER),
                                                                 (minus(person(), minus(rect(0, 0, 24, 24), circle(12, 12, 12))), MAIN)],
                                                         units=(24, 24), samples=3))
    images["logo_white_notagline"] = (120, 120, render(120, 120, [(ring(12, 12, 11.5, 1.2), WHITE), (bag(), WHITE)],
                                                       units=(24, 24), samples=3))
    faded = MAIN[:3] + (40,)
    images["ic_logo_blur"] = (200, 200, render(200, 200, [(ring(12, 12, 11.5, 1.2), faded), (bag(), faded)],
                                               units=(24, 24), samples=2))

    images["bg_blue_color"] = (375, 812, render(375, 812, [], background=vertical_gradient(BLUE, MAIN, 812)))
    images["bg_button"] = (345, 50, render(345, 50, [], background=horizontal_gradient(MAIN, BLUE, 345)))
    images["bg_button_authenticate"] = (120, 36, render(120, 36, [], background=horizontal_gradient(BLUE, MAIN, 120)))
    images["bg_bottom_bar"] = (375, 60, render(375, 60, [], background=lambda x, y: LIGHT_GREY if y == 0 else WHITE))
    return images


def host_images():
    module = module_images_cache()
    return {
        "ic_radio_check_button_booking": (24, 24, icon([(ring(12, 12, 10, 1.8), MAIN), (circle(12, 12, 5.5), MAIN)])),
        "ic_radio_un_check_button_booking": (24, 24, icon([(ring(12, 12, 10, 1.8), TEXT_GREY)])),
        # The booking scenes show the counter's plain plus as well.
        "ic_plus_booking": module["ic_plus_booking"],
        # The scenes' own header bars and sheets.
        "ic_back_booking": module["ic_arrow_left"],
        "ic_back_booking_dark": (24, 24, icon([(chevron_left(), MAIN)])),
        "ic_close_booking": module["ic_close"],
        "ic_hotel_booking": (40, 40, icon([(hotel(), MAIN)], 40)),
        "ic_booking_success": module["ic_payment_result"],
    }


_module = None


def module_images_cache():
    global _module
    if _module is None:
        _module = module_images()
    return _module


def file_name(name):
    return name if name.endswith(".png") else name + ".png"


def main():
    for folder, images in ((MODULE, module_images_cache()), (HOST, host_images())):
        os.makedirs(folder, exist_ok=True)
        for name, (width, height, pixels) in sorted(images.items()):
            write_png(os.path.join(folder, file_name(name)), width, height, pixels)
            print(os.path.relpath(os.path.join(folder, file_name(name)), ROOT))


if __name__ == "__main__":
    main()
