#!/usr/bin/env python3
"""Tutorial videos: four short clips drawn with the ffmpeg program's own filters.

Run by hand from anywhere; writes content/<n>.mp4 for each entry of VIDEOS (the tutorial panel
plays them from the shipped-files folder). Small on purpose: 320x180, 15 frames a second, H.264.
"""

import subprocess
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
WIDTH, HEIGHT, FPS = 320, 180, 15

def box(colour, w, h, x, y, enable=None):
    """A filled box; x and y may follow the clock t (moving boxes are overlays, which see it)."""
    if enable is None and "t" not in x + y:
        return f"drawbox=x={x}:y={y}:w={w}:h={h}:color={colour}:t=fill"
    when = f":enable='{enable}'" if enable else ""
    return (f"color=c={colour}:s={w}x{h}:r={FPS}[b];[v][b]overlay=x='{x}':y='{y}':"
            f"eval=frame:shortest=1{when}")


# A left thumb circles the move stick while a tree slides by.
MOVE = [
    box("0x4a6b3a", 320, 60, "0", "120"),
    box("0x7a5a3a", 20, 50, "mod(300-t*80\\,340)-20", "70"),
    box("0x2e7d32", 50, 40, "mod(300-t*80\\,340)-35", "35"),
    box("white@0.35", 50, 50, "30", "110"),
    box("white", 16, 16, "47+14*cos(t*3)", "127+14*sin(t*3)"),
]
# A crosshair drifts onto a target and stops there.
AIM = [
    box("0xc0392b", 30, 60, "210", "60"),
    box("white", 14, 2, "min(60+t*60\\,218)", "88"),
    box("white", 2, 14, "min(66+t*60\\,224)", "82"),
    box("white@0.35", 50, 50, "240", "110"),
]
# The fire button flashes and muzzle flashes answer it.
FIRE = [
    box("0x2c3e50", 20, 60, "150", "60"),
    box("0xe74c3c", 50, 50, "240", "110", "lt(mod(t,0.6),0.3)"),
    box("0xf1c40f", 30, 20, "145", "40", "lt(mod(t,0.6),0.1)"),
]
# The selection frame steps along the weapon slots.
SWITCH = [
    box("white@0.3", 40, 40, "80", "70"),
    box("white@0.3", 40, 40, "140", "70"),
    box("white@0.3", 40, 40, "200", "70"),
    box("0xf1c40f", 40, 6, "80+60*mod(floor(t)\\,3)", "112"),
]

# file stem: (background colour, caption, filters)
VIDEOS = {
    "0": ("0x5d8aa8", "MOVE", MOVE),
    "1": ("0x34495e", "AIM", AIM),
    "2": ("0x7f8c8d", "FIRE", FIRE),
    "3": ("0x2d3436", "SWITCH WEAPON", SWITCH),
}
SECONDS = 3


def caption(text):
    return (f"drawtext=fontfile={FONT}:text='{text}':fontcolor=white:fontsize=22:"
            "x=(w-text_w)/2:y=12:borderw=2:bordercolor=black")


def graph(background, text, filters):
    """One filter graph: each step reads the picture so far as [v] and leaves it as [v]."""
    steps = [f"color=c={background}:s={WIDTH}x{HEIGHT}:r={FPS}:d={SECONDS}[v]"]
    for n, step in enumerate(filters + [caption(text), "format=yuv420p"]):
        if "[v]" in step:
            steps.append(step.replace("[b]", f"[b{n}]") + "[v]")
        else:
            steps.append(f"[v]{step}[v]")
    return ";".join(steps).removesuffix("[v]")


def make(stem, background, text, filters):
    target = CONTENT / f"{stem}.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-filter_complex",
                    graph(background, text, filters), "-c:v", "libx264", "-preset", "veryslow",
                    "-crf", "30", "-g", str(FPS), "-bf", "0", "-movflags", "+faststart",
                    "-map_metadata", "-1", "-fflags", "+bitexact", str(target)], check=True)
    print(target.relative_to(CONTENT))


def main():
    for stem, (background, text, filters) in VIDEOS.items():
        make(stem, background, text, filters)


if __name__ == "__main__":
    main()
