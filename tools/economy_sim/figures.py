"""A day's row of the CSV, read from what the game printed (its records) and logged (analytics)."""

import json

from catalogue import ITEM_TYPES
from day_script import SOURCES

# The record's own counters (achievement progress) of gold earned and spent and of rewarded
# adverts paid out: they grow with every change, whatever screen made it.
GOLD_EARNED, GOLD_SPENT, ADVERTS_PAID = -4, -6, -13
REGIONS = ("usa", "france", "japan")
# How the analytics name a level: "{region number}_{level}".
REGION_OF_PARAMETER = {"0": "usa", "1": "france", "2": "japan"}

COLUMNS = (["day", "date", "gold"] + [f"earned_{s}" for s in SOURCES] + ["spent"]
           + [f"levels_{r}" for r in REGIONS] + ["level_starts", "level_wins", "level_losses"]
           + [f"items_{t}" for t in ITEM_TYPES.values()] + ["store_items_owned", "next_store_price", "adverts_watched",
                                                             "japan_card_adverts", "region"])


def printed_records(output):
    """The records a script printed, in order (every line of standard output that is one)."""
    return [json.loads(line) for line in output.splitlines() if line.startswith("{")]


def counter(record, event_type):
    for entry in record.get("achievementPlayerDataList", []):
        if entry.get("eventType") == event_type:
            return entry.get("value", 0)
    return 0


def levels_completed(record):
    return {"usa": record["usaLevel"] - 1, "france": record["franceLevel"] - 1, "japan": record["japanLevel"] - 1}


def items_owned(record):
    """Items of each type the record holds, earned and waiting to be claimed or already claimed."""
    owned = {name: 0 for name in ITEM_TYPES.values()}
    for item in record.get("collections", []):
        if item.get("status", 0) >= 1 and item.get("type") in ITEM_TYPES:
            owned[ITEM_TYPES[item["type"]]] += 1
    return owned


def analytics_counts(lines):
    """Level starts, wins and losses in analytics lines, the wins by region."""
    counts = {"level_start": 0, "level_win": 0, "level_lose": 0}
    wins = {region: 0 for region in REGIONS}
    for line in lines:
        if not line.strip():
            continue
        event = json.loads(line)
        name = event.get("event")
        if name in counts:
            counts[name] += 1
        if name == "level_win":
            region = REGION_OF_PARAMETER.get(str(event.get("params", {}).get("level", "")).split("_")[0])
            if region:
                wins[region] += 1
    return counts, wins


def day_row(day, date, records, labels, analytics_lines, shop_items):
    """The CSV row of a day: `records` printed by its script (the first before any step), `labels`
    the source of each later one, `analytics_lines` the events the game logged that day,
    `shop_items` the store's (price, name, type), cheapest first."""
    if len(records) != len(labels) + 1:
        raise ValueError(f"the script printed {len(records)} records, not {len(labels) + 1}")
    row = {"day": day, "date": date, "gold": records[-1]["gold"]}
    row.update({f"earned_{source}": 0 for source in SOURCES})
    for before, after, source in zip(records, records[1:], labels):
        row[f"earned_{source}"] += counter(after, GOLD_EARNED) - counter(before, GOLD_EARNED)
    row["spent"] = counter(records[-1], GOLD_SPENT) - counter(records[0], GOLD_SPENT)
    row.update({f"levels_{r}": n for r, n in levels_completed(records[-1]).items()})
    counts, _ = analytics_counts(analytics_lines)
    row["level_starts"], row["level_wins"], row["level_losses"] = (
        counts["level_start"], counts["level_win"], counts["level_lose"])
    row.update({f"items_{t}": n for t, n in items_owned(records[-1]).items()})
    owned = {item.get("name") for item in records[-1].get("collections", []) if item.get("status", 0) >= 1}
    row["store_items_owned"] = sum(1 for _, name, _ in shop_items if name in owned)
    # What the player saves for next: the cheapest store item it lacks (0: it owns them all).
    row["next_store_price"] = next((price for price, name, _ in shop_items if name not in owned), 0)
    row["adverts_watched"] = counter(records[-1], ADVERTS_PAID) - counter(records[0], ADVERTS_PAID)
    row["japan_card_adverts"] = records[-1].get("watchAddsUnlockMapCount", 0)
    row["region"] = REGIONS[records[-1].get("map", 0)] if 0 <= records[-1].get("map", 0) < len(REGIONS) else "?"
    return row
