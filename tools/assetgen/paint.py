"""Drawing primitives shared by every sheet: shapes, gradients, soft shadows and
lettering. Cairo has no blur, so softness comes from stacked translucent strokes."""
import contextlib
import math

import cairo

from . import palette

FONT_HEAVY = 'M PLUS 1 Black'
FONT_BOLD = 'M PLUS 1 ExtraBold'


def new_surface(width, height):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    return surface, ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()


def rounded_polygon(ctx, points, r):
    """A closed polygon whose corners are rounded with radius r."""
    n = len(points)
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        d = min(r, l1 / 2.0, l2 / 2.0)
        a = (p1[0] + v1[0] / l1 * d, p1[1] + v1[1] / l1 * d)
        b = (p1[0] + v2[0] / l2 * d, p1[1] + v2[1] / l2 * d)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(p1[0], p1[1], p1[0], p1[1], *b)
    ctx.close_path()


def linear(x0, y0, x1, y1, stops):
    """stops: (offset, (r, g, b)) or (offset, (r, g, b), alpha)."""
    gradient = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(gradient, stops)
    return gradient


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    gradient = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    _add_stops(gradient, stops)
    return gradient


def _add_stops(gradient, stops):
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        gradient.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)


def soft(ctx, path, spread, colour, alpha, offset=(0.0, 0.0), steps=12):
    """A soft halo around a shape: shadow (dark, offset) or glow (light).
    `path` draws the shape's path on the context it is given."""
    ctx.save()
    ctx.translate(*offset)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    per_step = 1.0 - (1.0 - alpha) ** (1.0 / steps)
    for i in range(steps):
        width = 2.0 * spread * (1.0 - i / steps)
        ctx.new_path()
        path(ctx)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], per_step)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.restore()


def set_font(ctx, face, size):
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_path(ctx, text, cx, cy, face, size, spacing=0.0):
    """Adds the outline of `text`, its ink box centred on (cx, cy); returns its width.
    With `spacing` the letters are set one by one with that much extra room."""
    set_font(ctx, face, size)
    ink = ctx.text_extents(text)
    y = cy - ink.height / 2.0 - ink.y_bearing
    if spacing == 0.0:
        ctx.move_to(cx - ink.width / 2.0 - ink.x_bearing, y)
        ctx.text_path(text)
        return ink.width
    advances = [ctx.text_extents(ch).x_advance for ch in text]
    total = sum(advances) + spacing * (len(text) - 1)
    x = cx - total / 2.0
    for ch, advance in zip(text, advances):
        ctx.move_to(x, y)
        ctx.text_path(ch)
        x += advance + spacing
    return total


def text(ctx, string, cx, cy, face, size, fill, outline=None, outline_width=0.0,
         shadow=None, spacing=0.0):
    """Lettering with an optional outline and a drop shadow along the light."""
    def path(c):
        text_path(c, string, cx, cy, face, size, spacing)
    if shadow is not None:
        ctx.save()
        dx, dy = palette.SHADOW_OFFSET
        scale = size / 60.0
        ctx.translate(dx * scale * 0.6, dy * scale * 0.6)
        ctx.new_path()
        path(ctx)
        ctx.set_source_rgba(shadow[0], shadow[1], shadow[2], shadow[3])
        ctx.set_line_width(outline_width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
        ctx.fill()
        ctx.restore()
    if outline is not None:
        ctx.new_path()
        path(ctx)
        set_source(ctx, outline)
        ctx.set_line_width(outline_width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    ctx.new_path()
    path(ctx)
    set_source(ctx, fill)
    ctx.fill()


def set_source(ctx, paint):
    """A colour (r, g, b), (r, g, b, a) or a cairo pattern."""
    if isinstance(paint, cairo.Pattern):
        ctx.set_source(paint)
    elif len(paint) == 4:
        ctx.set_source_rgba(*paint)
    else:
        ctx.set_source_rgb(*paint)


def fill_path(ctx, path, paint):
    ctx.new_path()
    path(ctx)
    set_source(ctx, paint)
    ctx.fill()


def stroke_path(ctx, path, paint, width, cap=cairo.LINE_CAP_ROUND):
    ctx.new_path()
    path(ctx)
    set_source(ctx, paint)
    ctx.set_line_width(width)
    ctx.set_line_cap(cap)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


@contextlib.contextmanager
def clipped(ctx, path):
    """with clipped(ctx, path): draws only inside the path."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.clip()
    try:
        yield
    finally:
        ctx.restore()


def gloss(ctx, x, y, w, h, r, strength=0.55):
    """The glossy upper highlight every raised surface gets from the top-left light."""
    ctx.save()
    ctx.new_path()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    ctx.new_path()
    rounded_rect(ctx, x + w * 0.06, y + h * 0.04, w * 0.88, h * 0.46, r * 0.8)
    ctx.set_source(linear(0, y, 0, y + h * 0.5, [
        (0.0, palette.WHITE, strength), (1.0, palette.WHITE, 0.0)]))
    ctx.fill()
    ctx.restore()


def sparkle(ctx, cx, cy, r, halo=palette.GOLD):
    """A four-pointed glint."""
    def star(c):
        k = 0.22
        polygon(c, [(cx, cy - r), (cx + r * k, cy - r * k), (cx + r, cy), (cx + r * k, cy + r * k),
                    (cx, cy + r), (cx - r * k, cy + r * k), (cx - r, cy), (cx - r * k, cy - r * k)])
    soft(ctx, star, r * 0.33, halo, 0.5)
    fill_path(ctx, star, palette.WHITE)


def halo(ctx, path, spread, colour, alpha, steps=10):
    """Light spilling to both sides of an outline, leaving the shape's inside clear."""
    per_step = 1.0 - (1.0 - alpha) ** (1.0 / steps)
    for i in range(steps):
        stroke_path(ctx, path, colour + (per_step,), 2.0 * spread * (1.0 - i / steps))
