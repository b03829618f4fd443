#!/usr/bin/env python3
"""Draws the pictures in resources/. Run by hand; needs Pillow (Debian: python3-pil)."""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageOps

RESOURCES = Path(__file__).resolve().parent.parent / "resources"

# Everything is drawn on a large square and scaled down, which smooths the edges.
SIDE = 1000
PAPER, SKY, FAR, PEAK, WATER, SUN = "#F6F3EC", "#FBF7EA", "#8FB3B0", "#2F6F73", "#CFE3E0", "#B5382A"


def emblem():
    """澄岳: a peak over clear water."""
    scene = Image.new("RGBA", (SIDE, SIDE), SKY)
    draw = ImageDraw.Draw(scene)
    draw.ellipse((630, 190, 780, 340), SUN)
    draw.polygon([(0, 660), (200, 400), (400, 660)], FAR)
    draw.polygon([(540, 660), (770, 410), (1000, 660)], FAR)
    draw.polygon([(160, 660), (460, 200), (570, 400), (615, 365), (820, 660)], PEAK)
    draw.polygon([(460, 200), (382, 320), (435, 300), (470, 350), (522, 312)], "white")
    draw.line([(382, 320), (460, 200), (522, 312)], PEAK, 14, "curve")
    draw.rectangle((0, 660, SIDE, SIDE), WATER)
    for y, reach in (730, 290), (800, 210), (870, 120):
        wave = [(x, y + 10 * math.sin(x / 26)) for x in range(500 - reach, 500 + reach, 4)]
        draw.line(wave, PEAK, 14, "curve")

    disc = (20, 20, SIDE - 20, SIDE - 20)
    draw.ellipse(disc, outline=PEAK, width=34)
    mask = Image.new("L", scene.size)
    ImageDraw.Draw(mask).ellipse(disc, 255)
    scene.putalpha(mask)
    return scene


def back_arrow():
    arrow = Image.new("RGBA", (SIDE, SIDE))
    outline = [(130, 500), (490, 170), (490, 385), (870, 385), (870, 615), (490, 615), (490, 830)]
    ImageDraw.Draw(arrow).polygon(outline, PEAK)
    return arrow


def save(picture, side, name, **options):
    picture.resize((side, side), Image.LANCZOS).save(RESOURCES / name, optimize=True, **options)


def main():
    save(emblem(), 192, "icon.png")
    on_paper = Image.alpha_composite(Image.new("RGBA", (SIDE, SIDE), PAPER), emblem())
    save(on_paper.convert("RGB"), 192, "emblem.jpg", quality=95, subsampling=0)
    for name, arrow in ("back", back_arrow()), ("forward", ImageOps.mirror(back_arrow())):
        save(arrow, 23, f"{name}.png")
        save(arrow, 46, f"{name}@2x.png")


if __name__ == "__main__":
    main()
