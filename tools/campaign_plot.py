#!/usr/bin/env python3
"""Draws the difficulty curve of a `runestorm --campaign N --report FILE`
report as an SVG: seconds per level (bars, boss levels darker), tries above
the bars that needed more than one, and the coins earned per level (line)."""
import json
import sys


def main(report_path, svg_path):
    with open(report_path) as f:
        report = json.load(f)
    levels = report["campaign"]["levels"]
    if not levels:
        sys.exit("no levels in the report")
    width, height, left, bottom, top = 960, 420, 60, 50, 30
    plot_w, plot_h = width - left - 60, height - bottom - top
    max_s = max(l["seconds"] for l in levels) * 1.1
    max_c = max(l["coinsEarned"] for l in levels) * 1.1 or 1
    step = plot_w / len(levels)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="#fdfbf7"/>']
    for s in range(0, int(max_s) + 1, 30):
        y = top + plot_h - s / max_s * plot_h
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + plot_w}" y2="{y:.1f}" stroke="#e4ddd0"/>')
        out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end">{s} s</text>')
    points = []
    for i, l in enumerate(levels):
        x = left + i * step
        h = l["seconds"] / max_s * plot_h
        colour = "#8a4b2a" if l["level"] % 5 == 0 else "#d9a25f"
        if not l["wins"]:
            colour = "#b03030"
        out.append(f'<rect x="{x + 1:.1f}" y="{top + plot_h - h:.1f}" width="{step - 2:.1f}" height="{h:.1f}" fill="{colour}"/>')
        if l["attempts"] > 1:
            out.append(f'<text x="{x + step / 2:.1f}" y="{top + plot_h - h - 4:.1f}" text-anchor="middle">{l["attempts"]}x</text>')
        if l["level"] % 5 == 0 or l["level"] == 1:
            out.append(f'<text x="{x + step / 2:.1f}" y="{top + plot_h + 16}" text-anchor="middle">{l["level"]}</text>')
        points.append(f'{x + step / 2:.1f},{top + plot_h - l["coinsEarned"] / max_c * plot_h:.1f}')
    out.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="#2a6f8a" stroke-width="2"/>')
    out.append(f'<text x="{left + plot_w + 6}" y="{top + 10}" fill="#2a6f8a">coins</text>')
    out.append(f'<text x="{left + plot_w + 6}" y="{top + 24}" fill="#2a6f8a">max {int(max_c / 1.1)}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 12}" text-anchor="middle">level (bars: seconds of play, bosses darker, tries above; line: coins earned)</text>')
    out.append('</svg>')
    with open(svg_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: campaign_plot.py REPORT.json OUT.svg")
    main(sys.argv[1], sys.argv[2])
