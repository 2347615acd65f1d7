#!/usr/bin/env python3
"""Finds what a person clicks in the program's main window in its image as drawn, in any
font, style and size: the "Game" menu's title, the buttons, and the first player's row.
Reads the window's image as an 8-bit binary PPM on stdin, and prints shell assignments in
the window's coordinates: the centres of the menu's title (menu_x, menu_y), of the "Add
Player" and "End Game" buttons (add_player_x, end_game_x, buttons_y) and, once there is a
player, of the first row's button (row_button_x, row_y), and the box of that row's total
and button (row_box, as WIDTHxHEIGHT+X+Y). It fails, naming what it could not find.

The window is read as bands: runs of pixel rows that differ from its background, one under
the other, each made of parts: runs of columns that differ from the band's own background.
The first band holds the menu's title; the button row is the first band of three parts
wider than the band is high; a player's row is a later band about as high, of at least two
parts, its button the last."""
import sys
from collections import Counter


def read_ppm(data):
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit('e2e-targets: the image is not an 8-bit binary PPM')
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, [pixels[3 * width * y:3 * width * (y + 1)] for y in range(height)]


def runs(flags):
    """The [start, end) spans where the flags are true."""
    spans, start = [], None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            spans.append((start, i))
            start = None
    return spans


def main():
    width, rows = read_ppm(sys.stdin.buffer.read())

    def background(lines):
        return Counter(line[3 * x:3 * x + 3] for line in lines for x in range(width)).most_common(1)[0][0]

    def differs(line, x, colour):
        return sum(abs(line[3 * x + c] - colour[c]) for c in range(3)) > 48

    def parts(band):
        lines = rows[band[0]:band[1]]
        colour = background(lines)
        return runs([any(differs(line, x, colour) for line in lines) for x in range(width)])

    colour = background(rows)
    bands = runs([any(differs(line, x, colour) for x in range(width)) for line in rows])
    bands = [(band, parts(band)) for band in bands]
    centre = lambda span: (span[0] + span[1]) // 2
    size = lambda span: span[1] - span[0]

    if not bands or not bands[0][1]:
        sys.exit('e2e-targets: found no "Game" menu in the window')
    menu_band, menu = bands[0]
    print(f'menu_x={centre(menu[0])} menu_y={centre(menu_band)}')

    at = next((i for i, (band, spans) in enumerate(bands)
               if len(spans) == 3 and all(size(span) > size(band) for span in spans)), None)
    if at is None:
        sys.exit('e2e-targets: found no row of three buttons in the window')
    buttons, (add_player, _, end_game) = bands[at]
    print(f'add_player_x={centre(add_player)} end_game_x={centre(end_game)} buttons_y={centre(buttons)}')

    player = next(((band, spans) for band, spans in bands[at + 1:]
                   if size(band) >= 0.8 * size(buttons) and len(spans) >= 2), None)
    if player:
        band, spans = player
        button, total = spans[-1], spans[-2]
        print(f'row_button_x={centre(button)} row_y={centre(band)}')
        # Room for the total to grow by ten digits to the left.
        left = max(0, total[0] - 10 * size(total))
        print(f'row_box={button[1] - left}x{size(band)}+{left}+{band[0]}')


main()
