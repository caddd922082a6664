"""tools/economy: weeks of play simulated on the real game for a few player personas."""

import argparse
import csv
import datetime
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from catalogue import load_catalogue
from figures import COLUMNS
from persona import PersonaError, load_persona
from plots import draw_plots
from simulation import Game, run_persona
from summary import write_summary
from targets import check, continue_price

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
# A screen counts as there when the object its rows are made from is: the screens made later
# than the rest of the game are left out of the days until they come.
SCREEN_PROBES = {"events": "eventPanel/eventPrefab", "cat_house": "catHousePanel/catPrefab"}


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="tools/economy", description=__doc__)
    parser.add_argument("--days", type=int, default=30, help="days to play (default 30)")
    parser.add_argument("--personas", default="", help="persona names or files, comma-separated (default: all shipped)")
    parser.add_argument("--seed", type=int, default=1, help="seed of every draw (default 1)")
    parser.add_argument("--start", default="2027-01-04", help="the first day, YYYY-MM-DD (default 2027-01-04)")
    parser.add_argument("--out", default=str(ROOT / "build" / "economy"), help="output folder (default build/economy)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="personas played at once")
    parser.add_argument("--game", default=str(ROOT / "build" / "default" / "app" / "tiptoe"), help="the game binary")
    parser.add_argument("--assets", default="", help="the content folder (default: the build's, beside app/)")
    parser.add_argument("--check", action="store_true",
                        help="exit with status 1 when a target of the README's table is missed")
    args = parser.parse_args(argv)
    if args.days < 1:
        parser.error("--days must be 1 or more")
    if args.jobs < 1:
        parser.error("--jobs must be 1 or more")
    try:
        args.start = datetime.date.fromisoformat(args.start)
    except ValueError:
        parser.error(f"--start must be a date YYYY-MM-DD, not '{args.start}'")
    return args


def persona_files(choice):
    if not choice:
        return sorted((HERE / "personas").glob("*.json"))
    return [Path(c) if c.endswith(".json") else HERE / "personas" / f"{c}.json" for c in choice.split(",")]


def screens_there(game):
    """The optional screens the game has, asked of the game itself."""
    there = set()
    with tempfile.TemporaryDirectory() as scratch:
        for screen, path in SCREEN_PROBES.items():
            script = Path(scratch) / f"{screen}.txt"
            script.write_text(f"wait-until homeScreenPanel/startBtn active 30\nexpect {path} inactive\n")
            done = subprocess.run([str(game.binary), "--headless", "--mute", "--assets", str(game.assets),
                                   "--data-dir", str(Path(scratch) / screen), "--script", str(script)],
                                  capture_output=True, text=True)
            if "no object at" not in done.stderr:
                there.add(screen)
    return there


def write_csv(path, rows):
    with path.open("w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=COLUMNS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main(argv):
    args = parse_arguments(argv)
    binary = Path(args.game)
    if not binary.is_file():
        sys.exit(f"economy: no game binary at {binary} (build it first, or use --game)")
    assets = Path(args.assets) if args.assets else binary.parent.parent / "assets"
    catalogue = load_catalogue(assets)
    shop_names = {name for _, name, _ in catalogue.shop_items}
    try:
        personas = [load_persona(path, shop_names) for path in persona_files(args.personas)]
    except PersonaError as error:
        sys.exit(f"economy: {error}")
    if len({p.name for p in personas}) != len(personas):
        sys.exit("economy: two personas share a name")
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    game = Game(binary, assets, set())
    game.screens = screens_there(game)
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(
            lambda p: run_persona(game, p, catalogue, args.days, args.start, args.seed, out), personas))
    runs = {p.name: r.rows for p, r in zip(personas, results)}
    failures = {p.name: r.failure for p, r in zip(personas, results)}
    for persona, result in zip(personas, results):
        write_csv(out / f"{persona.name}.csv", result.rows)
        print(f"{persona.name}: {len(result.rows)} day{'' if len(result.rows) == 1 else 's'}" + (f", stopped on {result.failure}" if result.failure else ""))
    draw_plots(runs, out)
    results = check(runs, len(catalogue.shop_items), continue_price(assets), args.days)
    write_summary(out / "summary.md", runs, personas, failures, set(SCREEN_PROBES) - game.screens, args.days,
                  args.seed, len(catalogue.shop_items), results)
    print(f"economy: CSVs, plots and summary.md in {out}")
    missed = [r for r in results if not r.met]
    for r in missed:
        print(f"economy: {r.persona}: {r.target}: wanted {r.wanted}, found {r.found}")
    if any(failures.values()):
        return 1
    return 1 if args.check and missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
