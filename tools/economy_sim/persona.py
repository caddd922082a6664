"""A player persona: how often and how well it plays, and what it does around the runs."""

import json
from dataclasses import dataclass, field
from pathlib import Path

CLAIMS = ("dailies", "achievements", "events")
STORE_PLANS = ("cheapest", "save", "never")
ADVERTS = ("complete", "skip")


class PersonaError(Exception):
    """A persona file that cannot be used; the message is one line naming the file."""


@dataclass(frozen=True)
class Persona:
    name: str
    about: str
    plays_per_day: int
    levels_per_play: int
    fail_rate: float  # how often the bot loses a level on purpose
    adverts: str  # how the test adverts end for this player: "complete" (watched) or "skip"
    store: str  # "cheapest" affordable first, "save" for one item, or "never"
    save_for: str  # the item saved for, with "save"
    claims: tuple = field(default_factory=tuple)
    cat_house: bool = False
    endless_per_day: int = 0
    endless_seconds: float = 30
    store_adverts_per_play: int = 0
    map_adverts_per_play: int = 0

    @property
    def watches_adverts(self):
        return self.adverts == "complete"


def _whole(data, key, path, default=None):
    value = data.get(key, default)
    if not isinstance(value, int) or isinstance(value, bool) or value < 0:
        raise PersonaError(f"{path}: {key} must be a whole number of 0 or more")
    return value


def _number(data, key, path, low, high, default=None):
    value = data.get(key, default)
    if not isinstance(value, (int, float)) or isinstance(value, bool) or not low <= value <= high:
        raise PersonaError(f"{path}: {key} must be a number from {low} to {high}")
    return float(value)


def _choice(data, key, path, choices):
    value = data.get(key)
    if value not in choices:
        raise PersonaError(f"{path}: {key} must be one of {', '.join(choices)}")
    return value


def load_persona(path, shop_items):
    """Reads and checks one persona file; `shop_items` are the store's item names."""
    path = Path(path)
    try:
        data = json.loads(path.read_text())
    except (OSError, UnicodeDecodeError) as error:
        raise PersonaError(f"{path}: cannot be read ({error.strerror if isinstance(error, OSError) else error})")
    except json.JSONDecodeError as error:
        raise PersonaError(f"{path}: not JSON ({error.msg} at line {error.lineno})")
    if not isinstance(data, dict):
        raise PersonaError(f"{path}: must hold one JSON object")
    known = {"name", "about", "playsPerDay", "levelsPerPlay", "failRate", "adverts", "store", "saveFor", "claims",
             "catHouse", "endlessPerDay", "endlessSeconds", "storeAdvertsPerPlay", "mapAdvertsPerPlay"}
    unknown = sorted(set(data) - known)
    if unknown:
        raise PersonaError(f"{path}: unknown key {unknown[0]}")
    name = data.get("name")
    if not isinstance(name, str) or not name or not all(c.isalnum() or c in "-_" for c in name):
        raise PersonaError(f"{path}: name must be a word of letters, digits, - or _")
    store = _choice(data, "store", path, STORE_PLANS)
    save_for = data.get("saveFor", "")
    if store == "save" and save_for not in shop_items:
        raise PersonaError(f"{path}: saveFor must name an item of the store, not '{save_for}'")
    claims = data.get("claims", [])
    if not isinstance(claims, list) or any(c not in CLAIMS for c in claims):
        raise PersonaError(f"{path}: claims must list some of {', '.join(CLAIMS)}")
    cat_house = data.get("catHouse", False)
    if not isinstance(cat_house, bool):
        raise PersonaError(f"{path}: catHouse must be true or false")
    about = data.get("about", "")
    if not isinstance(about, str):
        raise PersonaError(f"{path}: about must be a text")
    return Persona(
        name=name,
        about=about,
        plays_per_day=_whole(data, "playsPerDay", path),
        levels_per_play=_whole(data, "levelsPerPlay", path),
        fail_rate=_number(data, "failRate", path, 0, 1),
        adverts=_choice(data, "adverts", path, ADVERTS),
        store=store,
        save_for=save_for,
        claims=tuple(claims),
        cat_house=cat_house,
        endless_per_day=_whole(data, "endlessPerDay", path, 0),
        endless_seconds=_number(data, "endlessSeconds", path, 1, 600, 30),
        store_adverts_per_play=_whole(data, "storeAdvertsPerPlay", path, 0),
        map_adverts_per_play=_whole(data, "mapAdvertsPerPlay", path, 0),
    )
