"""One day of a persona as a script for the game: the screens' own buttons, the level bot for
the runs, and a printed record after every step, labelled with the source of the gold it made."""

# The sources of gold, in the order of the CSV; every printed record but the first of the day
# closes a step of one of them ("other" for steps that should pay none, such as buying).
SOURCES = ("levels", "bonus_claims", "dailies", "achievements", "events", "cat_house", "endless", "store_adverts",
           "other")

HOME = "homeScreenPanel/startBtn"
# A full-screen advert that is up (an interstitial, or the rewarded one just asked for) runs to
# its end before anything else is touched; the app is paused under it.
AWAIT_ADVERT = ["wait 0.5", "if testAdvert active", "wait-until testAdvert inactive 60", "end"]
# The store's tab of each item type.
STORE_TABS = {1: "catTab", 2: "accTab", 3: "bossTab", 4: "decoTab", 5: "petTab"}
# What a rewarded advert takes to load again after the last one: a tap before it is dropped.
ADVERT_RELOAD = "wait 2"


class DayScript:
    def __init__(self, persona, catalogue, record, rng, seconds_between_plays, screens):
        self.persona = persona
        self.screens = screens  # the screens of those that come later that the game has
        self.catalogue = catalogue
        self.record = record or {}  # the record the day starts from (the last of yesterday)
        self.rng = rng
        self.gap = seconds_between_plays
        self.lines = []
        self.labels = []  # one per printed record after the first

    def build(self):
        self._add(f"wait-until {HOME} active 30", "record")
        self._day_start_gift()
        for play in range(self.persona.plays_per_day):
            if play > 0:
                self._add("pause", f"clock +{self.gap}", "resume", "wait 1", f"wait-until {HOME} active 30")
            self._play(play)
        return "\n".join(self.lines) + "\n", self.labels

    def _add(self, *lines):
        self.lines.extend(lines)

    def _record(self, source):
        self._add("record")
        self.labels.append(source)

    def _play(self, play):
        for _ in range(self.persona.levels_per_play):
            self._level()
        if play < self.persona.endless_per_day:
            self._endless()
        if "achievements" in self.persona.claims:
            self._achievements()
        if "events" in self.persona.claims and "events" in self.screens:
            self._events()
        if self.persona.cat_house and "cat_house" in self.screens:
            self._cat_house()
        if play == 0 and "dailies" in self.persona.claims and self.persona.watches_adverts:
            self._dailies()
        if self.persona.watches_adverts and self.persona.map_adverts_per_play:
            self._map_adverts()
        if self.persona.store != "never" or (self.persona.watches_adverts and self.persona.store_adverts_per_play):
            self._store()

    def _day_start_gift(self):
        # A new login day may unlock a daily item: its popup, then the reward panel. The first gift of
        # the game is free; later ones ask for an advert, which a player without adverts declines.
        self._add("wait 4.5", "if startUnlockDailyPopup active", "wait-until startUnlockDailyPopup inactive 10",
                  "wait 1", "end", "if rewardPanel active")
        if self.persona.watches_adverts or self.record.get("isFirstTimeOpenGift", True):
            self._add("click rewardPanel/claimBtn", *AWAIT_ADVERT, "wait 0.5", "if unlockItemPopup active",
                      "wait-until unlockItemPopup inactive 10", "end")
        self._add("end", "if rewardPanel active", "wait 2.5", "if rewardPanel/noThanksBtn interactable",
                  "click rewardPanel/noThanksBtn", "wait 0.5", "end", "end")
        self._record("dailies")

    def _level(self):
        aim = "lose" if self.rng.random() < self.persona.fail_rate else "win"
        self._add(f"click {HOME}", f"bot {aim}",
                  "wait-until winPanel/claimBonusBtn|failPopup/closeBtn active 60")
        self._record("levels")  # the coins picked up on the street
        self._add("if failPopup/closeBtn active", "click failPopup/closeBtn", "end", *AWAIT_ADVERT)
        if self.persona.watches_adverts:
            self._add("if winPanel/claimBonusBtn interactable", "click winPanel/claimBonusBtn", *AWAIT_ADVERT,
                      "wait 0.3", "end")
        else:
            # The first level offers the bonus claim alone, and without an advert.
            self._add("if winPanel/claimBtn inactive", "if winPanel/claimBonusBtn interactable",
                      "click winPanel/claimBonusBtn", "end", "end")
        self._record("bonus_claims")
        self._add("if winPanel/claimBtn interactable", "click winPanel/claimBtn", "end",
                  f"wait-until {HOME} active 60")
        self._record("levels")

    def _endless(self):
        self._add("if homeScreenPanel/endLessBtn interactable", "click homeScreenPanel/endLessBtn", "wait 0.5",
                  "click endlessModePanel/startBtn", f"bot win {self.persona.endless_seconds:g}",
                  "wait-until failEndlessPopup/closeBtn active 30", "click failEndlessPopup/closeBtn", *AWAIT_ADVERT,
                  "wait-until failEndlessPopup/claimBtn active 10")
        if self.persona.watches_adverts:
            self._add("click failEndlessPopup/claimBonusBtn", *AWAIT_ADVERT, "wait 0.3")
        self._add("if failEndlessPopup/claimBtn interactable", "click failEndlessPopup/claimBtn", "end",
                  "wait-until endlessModePanel active 20", "click endlessModePanel/backBtn",
                  f"wait-until {HOME} active 10", "end")
        self._record("endless")

    def _achievements(self):
        self._add("click homeScreenPanel/achievementBtn", "wait 0.5")
        for id in self.catalogue.achievement_ids:
            row = f"achievementPanel/achievement{id}/claimBtn"
            self._add(f"if {row} interactable", f"click {row}", "end")
        self._add("wait 1.5", "click achievementPanel/targetFx/backBtn", "wait 0.5")
        self._record("achievements")

    def _events(self):
        self._add("if homeScreenPanel/eventBtn interactable", "click homeScreenPanel/eventBtn", "wait 0.5")
        for row in [*(f"event{n}" for n in range(1, self.catalogue.event_rows + 1)), "completeAllEvent"]:
            claim = f"eventPanel/{row}/claimBtn"
            self._add(f"if {claim} interactable", f"click {claim}", "end")
        self._add("wait 1.5", "click eventPanel/targetFx/closeBtn", "wait 0.5", "end")
        self._record("events")

    def _cat_house(self):
        # Every cat the room shows is tapped once; one that dropped coins lately drops none.
        self._add("if homeTabGroup/catHouseBtn active", "click homeTabGroup/catHouseBtn", "wait 1")
        for name in self.catalogue.cat_skin_names:
            cat = f"catHousePanel/{name}"
            self._add(f"if {cat} active", f"click {cat}", "end")
        self._add("wait 1.5", "click homeTabGroup/gameplayBtn", "wait 0.5", "end")
        self._record("cat_house")

    def _dailies(self):
        self._add("click homeScreenPanel/dailyRewardBtn", "wait 0.5")
        for id in self.catalogue.daily_item_ids:
            tile = f"dailyRewardPopup/dailyReward{id}"
            self._add(f"if {tile} interactable", f"click {tile}", *AWAIT_ADVERT, ADVERT_RELOAD, "end")
        self._add("click dailyRewardPopup/targetFx/confirmBtn", "wait 0.5")
        self._record("dailies")

    def _map_adverts(self):
        self._add("click homeTabGroup/mapBtn", "wait 0.5")
        for _ in range(self.persona.map_adverts_per_play):
            self._add("if mapPanel/JAPAN/adsBtn interactable", "click mapPanel/JAPAN/adsBtn", *AWAIT_ADVERT,
                      ADVERT_RELOAD, "end")
        self._add("click homeTabGroup/gameplayBtn", "wait 0.5")
        self._record("other")

    def _store(self):
        self._add("click homeTabGroup/shopBtn", "wait 2.5", *AWAIT_ADVERT)
        if self.persona.watches_adverts:
            for _ in range(self.persona.store_adverts_per_play):
                self._add("if storePanel/watchAdsBtn interactable", "click storePanel/watchAdsBtn", *AWAIT_ADVERT,
                          "wait 1.5", "end")
        self._record("store_adverts")
        for name, type in self._shopping_list():
            cell = f"storePanel/{name}"
            # The game refuses what the gold does not cover; a sold cell takes no tap.
            self._add(f"click storePanel/{STORE_TABS[type]}", *AWAIT_ADVERT, f"if {cell} interactable", f"click {cell}", "wait 0.2", "click storePanel/buyBtn", "wait 0.3",
                      "if storePanel/infoItemPopup active", "click storePanel/closeInfoBtn", "end",
                      "if unlockItemPopup active", "wait-until unlockItemPopup inactive 10", "end", "end")
        self._add("click homeTabGroup/gameplayBtn", "wait 0.5")
        self._record("other")

    def _shopping_list(self):
        """The store's items (name, type) in the order this persona would try them."""
        if self.persona.store == "never":
            return []
        cheapest_first = [(name, type) for _, name, type in self.catalogue.shop_items]
        owned = {item.get("name") for item in self.record.get("collections", []) if item.get("status", 0) >= 1}
        if self.persona.store == "save" and self.persona.save_for not in owned:
            return [(name, type) for name, type in cheapest_first if name == self.persona.save_for]
        return cheapest_first
