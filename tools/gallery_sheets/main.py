"""Drives the game headless through every screen at the phone shapes it supports and writes
one contact sheet per shape: each screen a labelled picture, in the order the tours visit them.

A tour is a script in tours/ (NAME.txt, with the player record it starts from in
NAME.record.json when it needs one); each of its `layout NAME` lines is a screen: the game
prints the screen's layout faults there, and this tool adds a screenshot after it.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.image  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
TOURS = HERE / "tours"
CLOCK = "2026-12-24T08:00:00"
SEED = 7
# (name, --size, --safe-area or None)
SHAPES = [
    ("540x960", "540x960", None),
    ("1080x2340", "1080x2340", None),
    ("1080x2340-notch", "1080x2340", "120,80"),
    ("768x1024", "768x1024", None),
]
COLUMNS = 6
THUMB_HEIGHT_INCHES = 3.2


def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def with_screenshots(script, folder, tour):
    """The tour with a screenshot after each `layout` line; the screens it names, in order."""
    lines, screens = [], []
    for line in script.splitlines():
        lines.append(line)
        match = re.match(r"\s*layout\s+(.+?)\s*$", line)
        if match:
            name = match.group(1)
            picture = folder / f"{len(screens):02d}-{tour}-{slug(name)}.png"
            lines.append(f"screenshot {picture}")
            screens.append((name, picture))
    return "\n".join(lines) + "\n", screens


def play_tour(game, out, shape, tour):
    name, size, safe_area = shape
    run = out / "runs" / name / tour
    data = run / "data"
    data.mkdir(parents=True, exist_ok=True)
    record_file = TOURS / f"{tour}.record.json"
    if record_file.exists():
        record = json.loads(record_file.read_text())
        (data / "prefs.json").write_text(json.dumps({"PlayerData": json.dumps(record)}))
    script, screens = with_screenshots((TOURS / f"{tour}.txt").read_text(), out / name, tour)
    (out / name).mkdir(parents=True, exist_ok=True)
    script_file = run / "tour.txt"
    script_file.write_text(script)
    command = [game, "--headless", "--mute", "--seed", str(SEED), "--clock", CLOCK, "--data-dir", str(data),
               "--size", size, "--script", str(script_file)]
    if safe_area:
        command += ["--safe-area", safe_area]
    done = subprocess.run(command, capture_output=True, text=True)
    (run / "output.txt").write_text(done.stdout + done.stderr)
    faults = [line for line in done.stdout.splitlines() if line.startswith("layout: ")]
    if done.returncode != 0:
        last = (done.stdout + done.stderr).strip().splitlines()[-1:] or ["(no output)"]
        faults.append(f"{tour} at {name}: the game stopped with status {done.returncode}: {last[0]}")
    return shape, tour, screens, faults


def contact_sheet(shape_name, screens, file, dpi=100):
    shown = [(label, picture) for label, picture in screens if picture.exists()]
    if not shown:
        return
    first = matplotlib.image.imread(shown[0][1])
    aspect = first.shape[1] / first.shape[0]
    rows = (len(shown) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * THUMB_HEIGHT_INCHES * aspect
    height = rows * (THUMB_HEIGHT_INCHES + 0.3) + 0.5
    figure, axes = plt.subplots(rows, COLUMNS, figsize=(width, height), squeeze=False)
    figure.suptitle(f"Tiptoe at {shape_name}", fontsize=14)
    for index, ax in enumerate(axes.flat):
        ax.axis("off")
        if index >= len(shown):
            continue
        label, picture = shown[index]
        pixels = matplotlib.image.imread(picture)
        step = max(1, pixels.shape[0] // 480)  # a thumbnail needs no more
        ax.imshow(pixels[::step, ::step], interpolation="antialiased")
        ax.set_title(label, fontsize=9)
    figure.tight_layout()
    figure.savefig(file, dpi=dpi)
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", default="build/default/gallery")
    parser.add_argument("--tours", default=",".join(sorted(p.stem for p in TOURS.glob("*.txt"))))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--small", help="also write the first shape's sheet, small, to this file (README's)")
    args = parser.parse_args()
    out = pathlib.Path(args.out).resolve()
    tours = [t for t in args.tours.split(",") if t]
    for tour in tours:
        if not (TOURS / f"{tour}.txt").exists():
            sys.exit(f"gallery: no tour '{tour}' in {TOURS}")

    jobs = [(shape, tour) for shape in SHAPES for tour in tours]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play_tour, args.game, out, shape, tour) for shape, tour in jobs]
        for future in futures:
            shape, tour, screens, faults = future.result()
            results[(shape[0], tour)] = (screens, faults)

    all_faults = []
    for shape in SHAPES:
        screens = [s for tour in tours for s in results[(shape[0], tour)][0]]
        sheet = out / f"gallery-{shape[0]}.png"
        contact_sheet(shape[0], screens, sheet)
        print(f"{sheet} ({len(screens)} screens)")
        if args.small and shape == SHAPES[0]:
            contact_sheet(shape[0], screens, pathlib.Path(args.small).resolve(), dpi=45)
        for tour in tours:
            all_faults += results[(shape[0], tour)][1]
    for fault in all_faults:
        print(fault)
    print(f"{len(all_faults)} layout faults" if all_faults else "no layout faults")
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
