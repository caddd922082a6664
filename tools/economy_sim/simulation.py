"""Runs the days of one persona on the real game: one process a day, each on a copy of the
data folder the day before left, the wall clock set to the day's morning."""

import datetime
import os
import random
import shutil
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

from day_script import DayScript
from figures import day_row, printed_records

MORNING = "08:00:00"
# The plays of a day are spread over this many hours after the morning.
WAKING_HOURS = 14


@dataclass
class Game:
    binary: Path
    assets: Path
    screens: set  # the optional screens that are there ("events", "cat_house")


@dataclass
class PersonaRun:
    rows: list = field(default_factory=list)
    failure: str = ""  # why the days stopped early, or ""


def _analytics(folder):
    path = Path(folder) / "analytics.jsonl"
    return path.read_text().splitlines() if path.exists() else []


def game_seed(seed, persona, day):
    return random.Random(f"{seed}:{persona}:{day}:game").randrange(1, 2**31)


def run_day(game, persona, catalogue, day, date, seed, folder, previous, record):
    """Plays one day in `folder` (made from the data folder of `previous`, the day before); returns
    the day's printed records, its labels and its analytics lines, or raises RuntimeError."""
    data = folder / "data"
    if folder.exists():
        shutil.rmtree(folder)
    if previous:
        shutil.copytree(previous / "data", data)
    else:
        data.mkdir(parents=True)
    before = len(_analytics(data))
    rng = random.Random(f"{seed}:{persona.name}:{day}")
    gap = WAKING_HOURS * 3600 // max(1, persona.plays_per_day)
    script, labels = DayScript(persona, catalogue, record, rng, gap, game.screens).build()
    (folder / "script.txt").write_text(script)
    command = [str(game.binary), "--headless", "--mute", "--assets", str(game.assets),
               "--seed", str(game_seed(seed, persona.name, day)), "--clock", f"{date}T{MORNING}",
               "--data-dir", str(data), "--script", str(folder / "script.txt"), "--ads", persona.adverts,
               "--ad-seconds", "1", "--ad-latency", "0.5"]
    # The days are the same on every machine whatever its time zone.
    done = subprocess.run(command, capture_output=True, text=True, env={**os.environ, "TZ": "UTC"})
    (folder / "output.txt").write_text(done.stdout)
    (folder / "log.txt").write_text(done.stderr)
    if done.returncode != 0:
        errors = [line for line in done.stderr.splitlines() if line.startswith(("script:", "tiptoe:"))]
        raise RuntimeError(f"day {day}: {errors[-1] if errors else f'the game exited with status {done.returncode}'}")
    return printed_records(done.stdout), labels, _analytics(data)[before:]


def run_persona(game, persona, catalogue, days, start, seed, out):
    result = PersonaRun()
    previous, record = None, None
    for day in range(1, days + 1):
        date = (start + datetime.timedelta(days=day - 1)).isoformat()
        folder = out / "runs" / persona.name / f"day-{day:02d}"
        try:
            records, labels, analytics = run_day(game, persona, catalogue, day, date, seed, folder, previous, record)
            result.rows.append(day_row(day, date, records, labels, analytics, catalogue.shop_items))
        except (RuntimeError, ValueError) as error:
            result.failure = str(error)
            break
        previous, record = folder, records[-1]
    return result
