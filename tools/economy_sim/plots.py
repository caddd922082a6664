"""The curves of a run, one line per persona, drawn with matplotlib."""

import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402

from catalogue import ITEM_TYPES  # noqa: E402
from figures import REGIONS  # noqa: E402

CURVES = {
    "gold": ("Gold balance", lambda row: row["gold"]),
    "items": ("Items owned", lambda row: sum(row[f"items_{t}"] for t in ITEM_TYPES.values())),
    "levels": ("Levels completed", lambda row: sum(row[f"levels_{r}"] for r in REGIONS)),
}


def _draw(axes, title, value, runs):
    for name, rows in runs.items():
        axes.plot([row["day"] for row in rows], [value(row) for row in rows], marker=".", label=name)
    axes.set_title(title)
    axes.set_xlabel("day")
    axes.grid(alpha=0.3)
    axes.legend()


def draw_plots(runs, out):
    """Writes one PNG per curve and `economy.png` with all three; `runs` maps a persona to its rows."""
    files = []
    for key, (title, value) in CURVES.items():
        figure, axes = plt.subplots(figsize=(7, 4), dpi=100)
        _draw(axes, title, value, runs)
        figure.tight_layout()
        figure.savefig(out / f"{key}.png")
        plt.close(figure)
        files.append(out / f"{key}.png")
    figure, panes = plt.subplots(1, 3, figsize=(15, 4), dpi=100)
    for axes, (title, value) in zip(panes, CURVES.values()):
        _draw(axes, title, value, runs)
    figure.tight_layout()
    figure.savefig(out / "economy.png")
    plt.close(figure)
    return files + [out / "economy.png"]
