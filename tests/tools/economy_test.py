"""tools/economy on the built game: two days of one persona, whose CSV must agree with the
records the game printed and saved and with its analytics log."""

import csv
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MAIN = ROOT / "tools" / "economy_sim" / "main.py"
GAME = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "default" / "app" / "tiptoe"
REGION_NUMBERS = {"usa": "0", "france": "1", "japan": "2"}
SOURCES = ["levels", "bonus_claims", "dailies", "achievements", "events", "cat_house", "endless", "store_adverts",
           "other"]


def economy(*args):
    return subprocess.run([sys.executable, str(MAIN), "--game", str(GAME), *args], capture_output=True, text=True)


def printed_records(day):
    return [json.loads(line) for line in (day / "output.txt").read_text().splitlines() if line.startswith("{")]


def analytics(day):
    return [json.loads(line) for line in (day / "data" / "analytics.jsonl").read_text().splitlines()]


class EconomyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.out = Path(cls.scratch.name) / "out"
        cls.result = economy("--days", "2", "--personas", "regular", "--seed", "4", "--out", str(cls.out))
        with (cls.out / "regular.csv").open() as file:
            cls.rows = list(csv.DictReader(file))
        cls.days = [cls.out / "runs" / "regular" / f"day-{n:02d}" for n in (1, 2)]

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_a_row_a_day_whose_gold_is_the_games_record(self):
        self.assertEqual(self.result.returncode, 0, self.result.stdout + self.result.stderr)
        self.assertEqual(len(self.rows), 2)
        for row, day in zip(self.rows, self.days):
            records = printed_records(day)
            saved = json.loads(json.loads((day / "data" / "prefs.json").read_text())["PlayerData"])
            self.assertEqual(int(row["gold"]), records[-1]["gold"])
            self.assertEqual(int(row["gold"]), saved["gold"], "the record the day saved")
            earned = sum(int(row[f"earned_{source}"]) for source in SOURCES)
            self.assertEqual(earned - int(row["spent"]), records[-1]["gold"] - records[0]["gold"],
                             "every gold change has its source")
            self.assertEqual(int(row["earned_other"]), 0)
        self.assertGreater(int(self.rows[0]["earned_levels"]), 0)
        self.assertGreater(int(self.rows[0]["earned_bonus_claims"]), 0, "a player who watches adverts")

    def test_level_counts_agree_with_the_analytics_of_each_day(self):
        previous, seen = {region: 0 for region in REGION_NUMBERS}, 0
        for row, day in zip(self.rows, self.days):
            events = analytics(day)[seen:]
            seen += len(events)
            for region, number in REGION_NUMBERS.items():
                wins = sum(1 for e in events if e["event"] == "level_win" and e["params"]["level"].startswith(number + "_"))
                self.assertEqual(int(row[f"levels_{region}"]) - previous[region], wins, region)
                previous[region] = int(row[f"levels_{region}"])
            for column, event in (("level_starts", "level_start"), ("level_wins", "level_win"),
                                  ("level_losses", "level_lose")):
                self.assertEqual(int(row[column]), sum(1 for e in events if e["event"] == event), column)
        self.assertGreater(int(self.rows[1]["levels_usa"]), int(self.rows[0]["levels_usa"]))

    def test_the_same_seed_gives_the_same_days_and_the_outputs_are_written(self):
        again = Path(self.scratch.name) / "again"
        self.assertEqual(economy("--days", "1", "--personas", "regular", "--seed", "4", "--out", str(again)).returncode, 0)
        self.assertEqual((again / "regular.csv").read_text().splitlines()[:2],
                         (self.out / "regular.csv").read_text().splitlines()[:2])
        for name in ("gold.png", "items.png", "levels.png", "economy.png", "summary.md"):
            self.assertTrue((self.out / name).is_file(), name)
        self.assertIn("France opens", (self.out / "summary.md").read_text())

    def test_a_broken_persona_file_stops_the_run_with_one_line_naming_it(self):
        bad = Path(self.scratch.name) / "bad.json"
        good = json.loads((ROOT / "tools" / "economy_sim" / "personas" / "regular.json").read_text())
        cases = {"{": "not JSON",
                 json.dumps({**good, "failRate": 2}): "failRate must be a number from 0 to 1",
                 json.dumps({**good, "saveFor": "cat_99"}): "saveFor must name an item of the store, not 'cat_99'",
                 json.dumps({**good, "speed": 1}): "unknown key speed"}
        for text, error in cases.items():
            bad.write_text(text)
            run = economy("--days", "1", "--personas", str(bad), "--out", str(Path(self.scratch.name) / "bad"))
            self.assertEqual(run.returncode, 1)
            self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
            self.assertIn(f"{bad}: {error}", run.stderr)


if __name__ == "__main__":
    unittest.main()
