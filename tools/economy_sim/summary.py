"""The Markdown summary of a run: totals per persona and the milestones of progress."""

from catalogue import ITEM_TYPES
from day_script import SOURCES
from figures import REGIONS

# The Japan card opens once this many adverts were watched on it (the card reads "{0}/10").
JAPAN_CARD_ADVERTS = 10
SCREEN_NOTES = {
    "events": "the events screen is not in this build: the events were not claimed",
    "cat_house": "the cat house is not in this build: it was not visited",
}


def _first_day(rows, test):
    return next((f"day {row['day']}" for row in rows if test(row)), "not yet")


def milestones(rows, shop_count):
    return {
        "France opens": _first_day(rows, lambda r: r["region"] != "usa"),
        "Japan opens": _first_day(rows, lambda r: r["japan_card_adverts"] >= JAPAN_CARD_ADVERTS),
        "last store item owned": _first_day(rows, lambda r: r["store_items_owned"] >= shop_count),
    }


def _table_lines(names, cells):
    lines = ["| | " + " | ".join(names) + " |", "|---" * (len(names) + 1) + "|"]
    lines += ["| " + label + " | " + " | ".join(str(v) for v in values) + " |" for label, values in cells]
    return lines


def _target_lines(results):
    lines = ["| target | persona | wanted | found | met |", "|---|---|---|---|---|"]
    lines += [f"| {r.target} | {r.persona} | {r.wanted} | {r.found} | {'yes' if r.met else '**no**'} |"
              for r in results]
    return lines


def write_summary(path, runs, personas, failures, missing_screens, days, seed, shop_count, results):
    names = list(runs)
    cells = [("days played", [len(runs[n]) for n in names]),
             ("gold at the end", [runs[n][-1]["gold"] if runs[n] else 0 for n in names])]
    for source in SOURCES:
        cells.append((f"gold from {source.replace('_', ' ')}", [sum(r[f"earned_{source}"] for r in runs[n]) for n in names]))
    cells.append(("gold spent", [sum(r["spent"] for r in runs[n]) for n in names]))
    cells.append(("levels completed (USA, France, Japan)",
                  [", ".join(str(runs[n][-1][f"levels_{g}"]) for g in REGIONS) if runs[n] else "-" for n in names]))
    cells.append(("levels lost", [sum(r["level_losses"] for r in runs[n]) for n in names]))
    cells.append(("items owned", [sum(runs[n][-1][f"items_{t}"] for t in ITEM_TYPES.values()) if runs[n] else 0
                                  for n in names]))
    cells.append((f"store items owned (of {shop_count})", [runs[n][-1]["store_items_owned"] if runs[n] else 0
                                                           for n in names]))
    cells.append(("adverts watched", [sum(r["adverts_watched"] for r in runs[n]) for n in names]))
    marks = {n: milestones(runs[n], shop_count) for n in names}
    for milestone in ("France opens", "Japan opens", "last store item owned"):
        cells.append((f"**{milestone}**", [marks[n][milestone] for n in names]))
    lines = [f"# Economy: {days} days, seed {seed}", ""]
    lines += _table_lines(names, cells)
    lines += ["", "Targets (README, the economy):", ""] + _target_lines(results)
    lines += ["", "Personas:", ""]
    lines += [f"- **{p.name}**: {p.about}" for p in personas]
    notes = [SCREEN_NOTES[s] for s in sorted(missing_screens)]
    notes += [f"{name} stopped on {why}" for name, why in failures.items() if why]
    if notes:
        lines += ["", "Notes:", ""] + [f"- {note}" for note in notes]
    lines += ["", "![gold, items and levels over the days](economy.png)", ""]
    path.write_text("\n".join(lines))
