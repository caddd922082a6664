"""What the tool needs to know of the content: the names and ids the screens are built from."""

import json
from dataclasses import dataclass
from pathlib import Path

# Item types of the catalogue, as the CSV names them.
ITEM_TYPES = {1: "cat_skins", 2: "watcher_accessories", 3: "watcher_skins", 4: "decorations", 5: "pets"}
SHOP, DAILY_LOGIN = 3, 2


@dataclass(frozen=True)
class Catalogue:
    shop_items: list  # (price, name, type) of the store's items, cheapest first
    daily_item_ids: list
    achievement_ids: list
    event_rows: int  # the events of a set: one of each difficulty
    cat_skin_names: list


def _table(assets, name):
    try:
        return json.loads((Path(assets) / "Data" / f"{name}.json").read_text())
    except (OSError, json.JSONDecodeError) as error:
        raise SystemExit(f"economy: cannot read the content table {name} in {assets}: {error}")


def load_catalogue(assets):
    items = _table(assets, "ItemData")
    shop = sorted((item["count"], item["name"], item["type"]) for item in items if item["unlocktype"] == SHOP)
    return Catalogue(
        shop_items=shop,
        daily_item_ids=[i["id"] for i in sorted(items, key=lambda i: i["count"]) if i["unlocktype"] == DAILY_LOGIN],
        achievement_ids=[a["id"] for a in _table(assets, "Achievement")],
        event_rows=len({e["diff"] for e in _table(assets, "EventData")}),
        cat_skin_names=[item["name"] for item in items if item["type"] == 1],
    )
