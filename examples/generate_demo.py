#!/usr/bin/env python3
"""Writes the demo pool under examples/demo/data/ (or under the folder given with --out).

An invented twelve-team league: every team code, player name and figure is made up here from a
fixed seed, so running this again gives byte-for-byte the same files. Python 3 standard library
only.

    python3 examples/generate_demo.py            # rewrite examples/demo/data
    python3 examples/generate_demo.py --out DIR  # write DIR/pools.dat and DIR/Demo_Pool/...
    python3 examples/generate_demo.py --check    # only compare with the committed files

Besides the files, the script checks that the season is plausible (season totals never shrink)
and that the best-team search has work to do: after "Auto Add" on the list sorted by name, rating,
points or projected points for the last week, some teams are over the salary cap and at least 25
are within it.
"""

import argparse
import bisect
import itertools
import math
import os
import random
import sys
import tempfile

SEED = 20240917
POOL_NAME = "Demo_Pool"
WEEKS = 14

# (singular, plural, picks, roster size)
POSITIONS = [
    ("centre", "centres", 2, 40),
    ("winger", "wingers", 4, 56),
    ("defenceman", "defencemen", 3, 44),
    ("goalie", "goalies", 1, 30),
]

# Twelve invented towns, known in the files by a three-letter code.
TEAMS = [
    ("BRK", "Brackwater"),
    ("CRV", "Corvel Bay"),
    ("DNM", "Dunmere"),
    ("ELF", "Elsby Falls"),
    ("FNW", "Fenwyck"),
    ("GLM", "Glimmerton"),
    ("HVR", "Havren"),
    ("IRW", "Irrowsk"),
    ("KSL", "Kesslund"),
    ("LMR", "Lumrest"),
    ("MRV", "Morvale"),
    ("QRY", "Quarry Point"),
]

# The salary cap: one line per week; the league raises it after week 7.
CAP_FIRST_HALF = 19_000_000
CAP_SECOND_HALF = 20_000_000

# The storylines a reader of the guide can find in the files.
TWO_GAME_TEAM = "HVR"  # plays only twice in week 6
TWO_GAME_WEEK = 6
TRADE_WEEK = 8  # the traded winger appears with his new team from this week's pl-info on
INJURY_WEEKS = range(5, 8)  # a centre missing from pl-info and pl-stats in weeks 5 to 7
CALL_UP_WEEK = 4  # two young players are listed in no file before this week
STATS_GAP_WEEK = 10  # a defenceman missing from the statistics of this week only

FIRST_NAMES = [
    "Aldo", "Anders", "Arlen", "Bastian", "Bram", "Caspar", "Corin", "Dario", "Eero", "Elias",
    "Emil", "Fabian", "Felix", "Gideon", "Hale", "Hugo", "Ilan", "Ivo", "Jarek", "Joren",
    "Kasimir", "Lars", "Leif", "Linus", "Lorne", "Magnus", "Milo", "Nils", "Oskar", "Pavel",
    "Quinn", "Rafe", "Remy", "Rune", "Silas", "Soren", "Tobin", "Tomas", "Ulric", "Viggo",
    "Wendel", "Yannick", "Zeno",
]
SURNAME_STARTS = [
    "Bral", "Corv", "Dask", "Elm", "Fenn", "Grav", "Halv", "Ilm", "Jask", "Kell", "Lund",
    "Mork", "Norr", "Ost", "Pell", "Quell", "Rask", "Sorv", "Tarn", "Ulv", "Vask", "Wend",
    "Yarr", "Zell",
]
SURNAME_ENDS = [
    "abek", "adine", "ansky", "arro", "berg", "dahl", "elin", "enko", "field", "holt", "ikov",
    "ington", "man", "ovic", "quist", "strand", "ton", "vard", "wick",
]

CR_LF = "\r\n"


def poisson(rng, mean):
    """A Poisson draw (Knuth's method; the means here are small)."""
    if mean <= 0:
        return 0
    limit = math.exp(-mean)
    count, product = 0, rng.random()
    while product > limit:
        count += 1
        product *= rng.random()
    return count


class Player:
    def __init__(self, name, position, team, talent, cost):
        self.name = name
        self.position = position
        self.team = team
        self.talent = talent  # points per game
        self.cost = cost
        self.share = 1.0  # goalies: the share of the team's games they play
        self.first_week = 1
        self.info_missing = set()  # weeks absent from pl-info
        self.stats_missing = set()  # weeks absent from pl-stats
        self.injured = set()  # weeks without games
        self.trade = None  # (week, new team)
        # filled by the season
        self.points = []  # season totals after each week
        self.games = []


def invent_names(rng, count):
    names = []
    seen = set()
    while len(names) < count:
        name = "%s %s%s" % (rng.choice(FIRST_NAMES), rng.choice(SURNAME_STARTS),
                            rng.choice(SURNAME_ENDS))
        if name not in seen:
            seen.add(name)
            names.append(name)
    return names


def round_cost(value):
    return int(round(value / 25000.0)) * 25000


def make_players(rng):
    total = sum(size for _, _, _, size in POSITIONS)
    names = invent_names(rng, total)
    codes = [code for code, _ in TEAMS]
    players = []
    # Talent ranges in points per game; goalies score pool points for wins and shutouts.
    talent_ranges = {0: (0.25, 1.30), 1: (0.20, 1.15), 2: (0.08, 0.75), 3: (0.50, 1.50)}
    for position, (_, _, _, size) in enumerate(POSITIONS):
        low, high = talent_ranges[position]
        for i in range(size):
            team = codes[i % len(codes)]
            # Most players are depth players; a few are stars.
            talent = low + (high - low) * (rng.random() ** 1.6)
            # Costs follow last season's reputation, which only roughly matches this season.
            reputation = min(1.0, (talent - low) / (high - low) * rng.uniform(0.5, 1.5))
            cost = round_cost(450_000 + 9_000_000 * reputation ** 2 + rng.uniform(0, 400_000))
            cost = max(cost, 450_000)
            player = Player(names.pop(0), position, team, talent, cost)
            if position == 3:
                # The first goalie of each team starts most games.
                player.share = 0.72 if i < len(codes) else 0.28 + rng.uniform(-0.05, 0.05)
            players.append(player)
    return players


def pick(players, position, rank):
    """The player of a position with the rank-th highest talent (0 = best)."""
    ranked = sorted((p for p in players if p.position == position),
                    key=lambda p: (-p.talent, p.name))
    return ranked[rank]


def add_storylines(players):
    codes = [code for code, _ in TEAMS]
    injured = pick(players, 0, 3)
    injured.info_missing.update(INJURY_WEEKS)
    injured.stats_missing.update(INJURY_WEEKS)
    injured.injured.update(INJURY_WEEKS)

    traded = pick(players, 1, 2)
    new_team = codes[(codes.index(traded.team) + 5) % len(codes)]
    traded.trade = (TRADE_WEEK, new_team)

    for position, rank in ((1, 20), (2, 15)):
        rookie = pick(players, position, rank)
        rookie.first_week = CALL_UP_WEEK
        rookie.cost = 500_000

    gap = pick(players, 2, 6)
    gap.stats_missing.add(STATS_GAP_WEEK)
    return {"injured": injured, "traded": traded, "gap": gap}


def make_schedule(rng):
    """Games per team per week: mostly three or four, sometimes two."""
    schedule = {}
    for code, _ in TEAMS:
        weeks = []
        for week in range(1, WEEKS + 1):
            roll = rng.random()
            weeks.append(2 if roll < 0.08 else 3 if roll < 0.58 else 4)
        schedule[code] = weeks
    schedule[TWO_GAME_TEAM][TWO_GAME_WEEK - 1] = 2
    return schedule


def team_in_week(player, week):
    if player.trade and week >= player.trade[0]:
        return player.trade[1]
    return player.team


def play_season(rng, players, schedule):
    for player in players:
        points, games = 0, 0
        for week in range(1, WEEKS + 1):
            if week >= player.first_week and week not in player.injured:
                team_games = schedule[team_in_week(player, week)][week - 1]
                if player.position == 3:
                    played = sum(1 for _ in range(team_games) if rng.random() < player.share)
                else:
                    # Now and then a skater sits out one game.
                    played = team_games - (1 if rng.random() < 0.06 else 0)
                # Form comes and goes from week to week.
                form = player.talent * rng.uniform(0.6, 1.4)
                points += sum(poisson(rng, form) for _ in range(played))
                games += played
            player.points.append(points)
            player.games.append(games)


def listed_in_info(player, week):
    return week >= player.first_week and week not in player.info_missing


def listed_in_stats(player, week):
    return week >= player.first_week and week not in player.stats_missing


def lines_to_text(lines):
    return "".join(line + CR_LF for line in lines)


def build_files(players, schedule):
    """Every file of the pool, as {relative path: text}."""
    files = {}
    files["pools.dat"] = lines_to_text(["1", POOL_NAME])

    pool = POOL_NAME + "/"
    settings = ["#positions", str(len(POSITIONS)), "#position names"]
    for singular, plural, _, _ in POSITIONS:
        settings += [singular, plural]
    settings.append("#players per position")
    settings += [str(picks) for _, _, picks, _ in POSITIONS]
    settings += ["#salary cap type", "weekly"]
    files[pool + "settings.txt"] = lines_to_text(settings)

    caps = [CAP_FIRST_HALF if week < TRADE_WEEK else CAP_SECOND_HALF
            for week in range(1, WEEKS + 1)]
    files[pool + "salarycap.txt"] = lines_to_text(str(cap) for cap in caps)

    # Rosters list each position team by team, as a pool's eligibility list would.
    codes = [code for code, _ in TEAMS]
    for position, (_, plural, _, _) in enumerate(POSITIONS):
        roster = sorted((p for p in players if p.position == position),
                        key=lambda p: (codes.index(p.team), p.name))
        files[pool + "pl-pos-%s.txt" % plural] = lines_to_text(p.name for p in roster)

    for week in range(1, WEEKS + 1):
        games = []
        for code, _ in TEAMS:
            games += [code, str(schedule[code][week - 1])]
        files[pool + "games%d.txt" % week] = lines_to_text(games)

        # Player info in team order; statistics ranked by points, as a stats page lists them.
        info = []
        for player in sorted(players, key=lambda p: (codes.index(team_in_week(p, week)),
                                                     p.position, p.name)):
            if listed_in_info(player, week):
                info += [player.name, team_in_week(player, week), str(player.cost)]
        files[pool + "pl-info%d.txt" % week] = lines_to_text(info)

        stats = []
        for player in sorted(players, key=lambda p: (-p.points[week - 1], p.name)):
            if listed_in_stats(player, week):
                stats += [player.name, str(player.points[week - 1]),
                          str(player.games[week - 1])]
        files[pool + "pl-stats%d.txt" % week] = lines_to_text(stats)
    return files


# --- What the program will compute from these files, to check that the search has work to do. ---

def loaded_view(players, schedule):
    """Each player's cost, team and season totals per week as the program reads them back:
    a week missing from a file carries last week's values, before the first listing 0 and no team."""
    view = {}
    for player in players:
        costs, teams, totals = [], [], []
        cost, team, total = 0, None, (0, 0)
        for week in range(1, WEEKS + 1):
            if listed_in_info(player, week):
                cost, team = player.cost, team_in_week(player, week)
            if listed_in_stats(player, week):
                total = (player.points[week - 1], player.games[week - 1])
            costs.append(cost)
            teams.append(team)
            totals.append(total)
        view[player.name] = (costs, teams, totals)
    return view


def figures(player, view, schedule, week_index):
    costs, teams, totals = view[player.name]
    points, games = totals[week_index]
    ppg = points / games if games else 0.0
    team = teams[week_index]
    games_this_week = schedule[team][week_index] if team else 0
    projected = ppg * games_this_week
    cost = costs[week_index]
    rating = projected / cost ** 0.35 if cost else 0.0
    return {"cost": cost, "points": points, "projected": projected, "rating": rating}


def auto_add(players, view, schedule, week_index, key):
    """The candidates Auto Add takes: the first 2k + 3 players of each position in sort order."""
    chosen = []
    for position, (_, _, picks, _) in enumerate(POSITIONS):
        roster = [p for p in players if p.position == position]
        if key == "name":
            # Byte order, as the program compares names.
            roster.sort(key=lambda p: p.name.encode())
        else:
            roster.sort(key=lambda p: -figures(p, view, schedule, week_index)[key])
        chosen.append(roster[:2 * picks + 3])
    return chosen


def count_teams(chosen, view, schedule, week_index, cap):
    """(teams, teams within the cap)."""
    per_position = []
    for position, (_, _, picks, _) in enumerate(POSITIONS):
        sums = []
        for combo in itertools.combinations(chosen[position], picks):
            cost = sum(figures(p, view, schedule, week_index)["cost"] for p in combo)
            points = sum(figures(p, view, schedule, week_index)["projected"] for p in combo)
            sums.append((cost, points))
        per_position.append(sums)
    left = [(a[0] + b[0], a[1] + b[1]) for a in per_position[0] for b in per_position[3]]
    right = [(a[0] + b[0], a[1] + b[1]) for a in per_position[1] for b in per_position[2]]
    right_costs = sorted(cost for cost, _ in right)
    valid = sum(bisect.bisect_right(right_costs, cap - cost) for cost, _ in left)
    total = len(left) * len(right)
    return total, valid


def check_season(players, schedule):
    for player in players:
        for earlier, later in zip(player.points, player.points[1:]):
            assert later >= earlier, player.name
        for earlier, later in zip(player.games, player.games[1:]):
            assert later >= earlier, player.name
        assert 450_000 <= player.cost <= 10_000_000, (player.name, player.cost)
    assert any(2 in weeks for weeks in schedule.values())

    view = loaded_view(players, schedule)
    week_index = WEEKS - 1
    cap = CAP_SECOND_HALF
    report = []
    # The window opens sorted by name; the About text advises sorting by rating. Both must leave
    # teams over the cap and at least 25 within it. The stars (by points) cannot all fit.
    for key, must_fit in (("name", True), ("rating", True), ("points", False),
                          ("projected", False)):
        chosen = auto_add(players, view, schedule, week_index, key)
        total, valid = count_teams(chosen, view, schedule, week_index, cap)
        if must_fit:
            assert 25 <= valid < 0.9 * total, (key, valid, total)
        report.append("Auto Add by %s, last week: %d of %d teams within the cap"
                      % (key, valid, total))
    return report


def generate(seed=SEED):
    rng = random.Random(seed)
    players = make_players(rng)
    storylines = add_storylines(players)
    schedule = make_schedule(rng)
    play_season(rng, players, schedule)
    report = check_season(players, schedule)
    notes = [
        "injured (absent from weeks %d-%d): %s" % (INJURY_WEEKS[0], INJURY_WEEKS[-1],
                                                   storylines["injured"].name),
        "traded in week %d: %s, %s to %s" % (TRADE_WEEK, storylines["traded"].name,
                                            storylines["traded"].team,
                                            storylines["traded"].trade[1]),
        "missing from pl-stats%d.txt: %s" % (STATS_GAP_WEEK, storylines["gap"].name),
        "called up in week %d: %s" % (CALL_UP_WEEK, ", ".join(
            p.name for p in players if p.first_week == CALL_UP_WEEK)),
        "%s plays %d games in week %d" % (TWO_GAME_TEAM, 2, TWO_GAME_WEEK),
    ]
    return build_files(players, schedule), report + notes


def write_files(files, out_dir):
    # Files of weeks that a previous run wrote and this one does not are removed.
    for relative in differences(files, out_dir):
        if relative.endswith(" (not generated)"):
            os.remove(os.path.join(out_dir, relative[: -len(" (not generated)")]))
    for relative, text in files.items():
        path = os.path.join(out_dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as handle:
            handle.write(text.encode("ascii"))


def differences(files, out_dir):
    """Paths whose committed text differs from the generated one, and stray files."""
    wrong = []
    for relative, text in files.items():
        path = os.path.join(out_dir, relative)
        try:
            with open(path, "rb") as handle:
                if handle.read() != text.encode("ascii"):
                    wrong.append(relative)
        except OSError:
            wrong.append(relative + " (missing)")
    for root, _, names in os.walk(out_dir):
        for name in names:
            relative = os.path.relpath(os.path.join(root, name), out_dir)
            if relative.replace(os.sep, "/") not in files:
                wrong.append(relative + " (not generated)")
    return sorted(wrong)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "demo", "data"),
                        help="folder that receives pools.dat and the pool folder")
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in --out instead of writing them")
    parser.add_argument("--verbose", action="store_true", help="print what the season holds")
    args = parser.parse_args()

    files, report = generate()
    if args.verbose:
        print("\n".join(report))
    if args.check:
        wrong = differences(files, args.out)
        if wrong:
            print("The demo pool differs from what %s generates:" % os.path.basename(__file__))
            print("\n".join("  " + path for path in wrong))
            return 1
        print("The demo pool in %s is up to date (%d files)." % (args.out, len(files)))
        return 0
    write_files(files, args.out)
    print("Wrote %d files under %s" % (len(files), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
