"""What a designer wants of the economy, checked on the rows of a run.

A persona's income is what it earned a day on average over the run. A target about a day the run
did not reach is checked as far as the run goes: "France opens by day 14" cannot fail on a run of
three days, "the store lasts to day 21" can. A short run is held to the bands of SHORT_RUN instead
of the targets counted in days of income, so a change of content numbers that leaves the scale
shows on a run of a few days.
"""

import json
from dataclasses import dataclass
from pathlib import Path

from summary import milestones

# The first day each persona may own the whole store.
LAST_STORE_ITEM_FROM = {"regular": 21, "casual": 30, "no-ads": 30}
FRANCE_OPENS = {"regular": (7, 14), "no-ads": (7, 14)}
JAPAN_OPENS_BY = {"regular": 10}
SAVE_FOR_DAYS = 3          # the cheapest item not yet owned is at most this many days' income away
UNSPENT_DAYS = 5           # gold left at the end of the run, in days of income
CONTINUE_SHARE = (0.10, 0.30)  # the price of a continue against a day's income
# The targets measured in days of income need a run long enough for its mean to be a day's: the
# first days pay the early achievements and little else.
INCOME_RUN_DAYS = 14
# A run of at most this many days is held instead to SHORT_RUN: each persona's pay for its levels
# (coins on the street and win claims) a day, a steady figure; its whole income a day, which a
# three-day event set finished or not moves by half; and its store items at the end. The bands
# are set about the first three days of the 30-day run of seed 1 (levels 2161, 316 and 1407 gold
# a day; income 6140, 1110 to 2276 and 3616; 2, 0 to 1 and 1 items), well short of the untuned
# content's (levels 8999, 1457 and 3375; 11, 10 and 11 items).
SHORT_RUN_DAYS = 3
SHORT_RUN = {
    "regular": {"levels": (1500, 2800), "income": (4100, 9000), "store_items": (1, 3)},
    "casual": {"levels": (220, 420), "income": (700, 3000), "store_items": (0, 1)},
    "no-ads": {"levels": (1000, 1850), "income": (2400, 5500), "store_items": (0, 2)},
}
# The fail popup's price of the first continue when its template names none.
DEFAULT_CONTINUE_PRICE = 200


@dataclass(frozen=True)
class Result:
    target: str
    persona: str
    wanted: str
    found: str
    met: bool


def income(rows):
    earned = sum(value for row in rows for key, value in row.items() if key.startswith("earned_"))
    return earned / len(rows) if rows else 0


def continue_price(assets):
    template = json.loads((Path(assets) / "UI" / "Panels" / "FailPopup.json").read_text())
    for component in template.get("components", []):
        if component.get("type") == "FailPopup":
            return component.get("fields", {}).get("startPriceBuyContinue", DEFAULT_CONTINUE_PRICE)
    return DEFAULT_CONTINUE_PRICE


def _day(text):
    return int(text.split()[1]) if text.startswith("day ") else None


def _persona_results(name, rows, shop_count, price, days):
    day_income = income(rows)
    marks = milestones(rows, shop_count)
    found = []

    def add(target, wanted, seen, met):
        found.append(Result(target, name, wanted, seen, met))

    if name in LAST_STORE_ITEM_FROM:
        first = LAST_STORE_ITEM_FROM[name]
        owned = _day(marks["last store item owned"])
        add("last store item owned", f"day {first} or later", marks["last store item owned"],
            owned is None or owned >= first)
    if name in FRANCE_OPENS:
        lo, hi = FRANCE_OPENS[name]
        opened = _day(marks["France opens"])
        met = (lo <= opened <= hi) if opened is not None else days < hi
        add("France opens", f"day {lo} to {hi}", marks["France opens"], met)
    if name in JAPAN_OPENS_BY:
        by = JAPAN_OPENS_BY[name]
        opened = _day(marks["Japan opens"])
        add("Japan's adverts done", f"by day {by}", marks["Japan opens"],
            opened <= by if opened is not None else days < by)
    if days >= INCOME_RUN_DAYS:
        # Once the whole store is owned the first target speaks, and the unspent gold.
        far = [row for row in rows if row["next_store_price"] > row["gold"] + SAVE_FOR_DAYS * day_income]
        add("an item to save for every day", f"within {SAVE_FOR_DAYS} days' income ({SAVE_FOR_DAYS * day_income:.0f})",
            "every day" if not far else f"not on day {far[0]['day']} ({far[0]['next_store_price']})", not far)
        left = rows[-1]["gold"]
        add("gold unspent at the end", f"at most {UNSPENT_DAYS} days' income ({UNSPENT_DAYS * day_income:.0f})",
            str(left), left <= UNSPENT_DAYS * day_income)
        share = price / day_income if day_income else float("inf")
        lo, hi = CONTINUE_SHARE
        add("a continue's price", f"{lo:.0%} to {hi:.0%} of a day's income", f"{price} ({share:.0%})",
            lo <= share <= hi)
    if days <= SHORT_RUN_DAYS and name in SHORT_RUN:
        band = SHORT_RUN[name]
        pay = sum(row["earned_levels"] + row["earned_bonus_claims"] for row in rows) / len(rows)
        lo, hi = band["levels"]
        add(f"pay for levels a day ({days} days)", f"{lo} to {hi}", f"{pay:.0f}", lo <= pay <= hi)
        lo, hi = band["income"]
        add(f"income a day ({days} days)", f"{lo} to {hi}", f"{day_income:.0f}", lo <= day_income <= hi)
        lo, hi = band["store_items"]
        items = rows[-1]["store_items_owned"] if rows else 0
        add(f"store items owned ({days} days)", f"{lo} to {hi}", str(items), lo <= items <= hi)
    return found


def check(runs, shop_count, price, days):
    """The results of every target for every persona of `runs` (persona name to its rows)."""
    return [result for name, rows in runs.items() if rows
            for result in _persona_results(name, rows, shop_count, price, days)]

