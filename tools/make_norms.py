#!/usr/bin/env python3
"""Writes the demonstration scoring key file ZELjB.TXT.

The scales' items and answer points come from data/scale_key.txt. Everything else in
the file is derived here by fixed rules, and the percentile norms from a simulated
sample of respondents drawn with a fixed seed, so anyone can regenerate the file and
get the same bytes:

    python3 tools/make_norms.py data/scale_key.txt data/ZELjB.TXT

The simulation is a plausible stand-in for a norm study, not one: each respondent gets
a few latent traits (general problem level, sexual-behaviour problems, guardedness), each
item is answered from them by a logistic model, court history is drawn from the same
traits, and raw scores are computed the way the program computes them. Norms are the
mid-rank percentile of each raw score within the simulated group, made non-decreasing.
DEMONSTRATION CONTENT - NOT FOR CLINICAL USE.
"""

import math
import random
import sys

SCALES = ["VA", "SXVA", "SA", "CM", "RA", "IN", "EX", "VI", "AN", "DI", "IMP", "AL", "DG"]
TITLES = {
    "VA": "Test Item Truthfulness", "SXVA": "Sex Item Truthfulness",
    "SA": "Sexual Adjustment", "CM": "Child Molest", "RA": "Sexual Assault (Rape)",
    "IN": "Incest", "EX": "Exhibitionism", "VI": "Violence", "AN": "Antisocial",
    "DI": "Distress", "IMP": "Impulsiveness", "AL": "Alcohol", "DG": "Drugs",
}
SEX_SCALES = {"SA", "CM", "RA", "IN", "EX"}
NO_PATTERN = {"VA", "SXVA", "IN"}
SEED = 20261212
SAMPLE_PER_CELL = 3000
ADMISSION_RECORDS = 142
PATTERN_ITEMS = 12

# Court-history point bands, as the program scores them: (low, high, points); the last
# band has no upper end.
BANDS_AGE = [(1, 8, 4), (9, 14, 3), (15, 17, 2), (18, None, 1)]
BANDS_ARRESTS = [(2, 2, 1), (3, 3, 2), (4, 5, 3), (6, 7, 4), (8, 9, 5), (10, None, 7)]
BANDS_VIOLENCE = [(1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 5, 4), (6, 7, 6), (8, 9, 8), (10, None, 10)]
BANDS_SEX = [(1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 5, 5), (6, 7, 7), (8, 9, 9), (10, None, 10)]
BANDS_EX = [(1, 1, 2), (2, 2, 3), (3, 3, 4), (4, 5, 6), (6, 7, 8), (8, 9, 9), (10, None, 10)]
BANDS_SUBSTANCE = [(1, 1, 2), (2, 2, 3), (3, 3, 4), (4, 5, 6), (6, 7, 8), (8, 9, 10), (10, None, 12)]

# Admission floors for 0 to 6 admissions.
FLOORS_SEX = [0, 30, 45, 60, 72, 82, 90]
FLOORS_OTHER = [0, 10, 25, 40, 56, 70, 80]

# (scale, court value index, threshold): a court fact that counts as one admission.
COURT_RULES = [
    ("VI", 3, 1), ("VI", 2, 6), ("AN", 2, 3), ("SA", 4, 1), ("CM", 6, 1), ("RA", 5, 1),
    ("IN", 8, 1), ("EX", 7, 1), ("AL", 9, 1), ("DG", 10, 1), ("IMP", 2, 4),
]


def band_points(value, bands):
    for low, high, points in bands:
        if value >= low and (high is None or value <= high):
            return points
    return 0


def max_band(bands):
    return max(points for _, _, points in bands)


def read_design(path):
    """{scale: [(item, key digits for answers 1..n)]} in file order."""
    design = {scale: [] for scale in SCALES}
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 3 or parts[0] not in design or not parts[2].isdigit():
                sys.exit(f"{path}:{number}: expected: scale item points")
            item = int(parts[1])
            width = 2 if item <= 202 else 4
            if not 1 <= item <= 230 or len(parts[2]) != width:
                sys.exit(f"{path}:{number}: item {item} needs {width} point digits")
            design[parts[0]].append((item, parts[2]))
    for scale, items in design.items():
        if not 1 <= len(items) <= 26:
            sys.exit(f"{path}: scale {scale} has {len(items)} items (1 to 26 allowed)")
    return design


def key_strings(items):
    """Key strings for answer codes 0 to 4: the k-th digit scores the k-th item."""
    keys = []
    for code in range(5):
        digits = ""
        for _, points in items:
            digits += points[code - 1] if 1 <= code <= len(points) else "0"
        keys.append(digits)
    return keys


def court_maximum(scale):
    return {
        "VI": max_band(BANDS_AGE) + max_band(BANDS_ARRESTS) + max_band(BANDS_VIOLENCE),
        "AN": max_band(BANDS_ARRESTS),
        "SA": max_band(BANDS_SEX) + 6,
        "RA": max_band(BANDS_SEX), "CM": max_band(BANDS_SEX), "EX": max_band(BANDS_EX),
        "AL": max_band(BANDS_SUBSTANCE), "DG": max_band(BANDS_SUBSTANCE),
    }.get(scale, 0)


def logistic(x):
    return 1.0 / (1.0 + math.exp(-x))


def poisson(rng, mean):
    # Knuth's method; the means here are small.
    limit, count, product = math.exp(-mean), 0, rng.random()
    while product > limit:
        count += 1
        product *= rng.random()
    return count


def answer_order(points):
    """Answer numbers from least to most points (ties keep answer order)."""
    return sorted(range(1, len(points) + 1), key=lambda a: (int(points[a - 1]), a))


def simulate_cell(design, gender, rng):
    """Raw scores of every scale for one simulated norm group and gender."""
    female = gender == 2
    scores = {scale: [] for scale in SCALES}
    for _ in range(SAMPLE_PER_CELL):
        general = rng.gauss(0, 1)
        sexual = rng.gauss(0, 1)
        guarded = rng.gauss(0, 1)
        trait = {}
        for scale in SCALES:
            if scale in ("VA", "SXVA"):
                trait[scale] = 0.8 * guarded + 0.6 * rng.gauss(0, 1)
            elif scale in SEX_SCALES:
                trait[scale] = 0.7 * sexual + 0.2 * general + 0.6 * rng.gauss(0, 1)
                trait[scale] -= 0.5 if female else 0.0
            else:
                trait[scale] = 0.6 * general + 0.8 * rng.gauss(0, 1)
        if female:
            trait["VI"] -= 0.3
            trait["DI"] += 0.3
        arrests = poisson(rng, math.exp(0.5 + 0.5 * general))
        convicted = rng.random() < 0.75
        age = min(17, max(8, round(14.5 - general + rng.gauss(0, 1.5)))) if convicted else 0
        court = {
            "VI": band_points(age, BANDS_AGE) + band_points(arrests, BANDS_ARRESTS)
            + band_points(poisson(rng, math.exp(-1.0 + 0.6 * trait["VI"])), BANDS_VIOLENCE),
            "AN": band_points(arrests, BANDS_ARRESTS),
            # sex-related arrests, then the sex-offender and required-treatment answers
            "SA": band_points(poisson(rng, math.exp(-3.0 + 0.8 * sexual)), BANDS_SEX)
            + sum(3 for _ in range(2) if rng.random() < 0.1 * logistic(2 * sexual)),
            "RA": band_points(poisson(rng, math.exp(-3.5 + 0.8 * trait["RA"])), BANDS_SEX),
            "CM": band_points(poisson(rng, math.exp(-3.5 + 0.8 * trait["CM"])), BANDS_SEX),
            "EX": band_points(poisson(rng, math.exp(-3.8 + 0.8 * trait["EX"])), BANDS_EX),
            "AL": band_points(poisson(rng, math.exp(-1.5 + 0.7 * trait["AL"])), BANDS_SUBSTANCE),
            "DG": band_points(poisson(rng, math.exp(-1.3 + 0.7 * trait["DG"])), BANDS_SUBSTANCE),
        }
        for scale in SCALES:
            z = trait[scale]
            raw = court.get(scale, 0)
            for item, points in design[scale]:
                strongest = max(int(p) for p in points)
                if scale in ("VA", "SXVA"):
                    difficulty = 1.0
                elif scale in SEX_SCALES:
                    difficulty = 1.2 + 0.4 * strongest
                else:
                    difficulty = 0.2 + 0.4 * strongest
                if len(points) == 2:
                    keyed = 1 if int(points[0]) > 0 else 2
                    chosen = keyed if rng.random() < logistic(1.7 * (z - difficulty)) else 3 - keyed
                else:
                    steps = sum(rng.random() < logistic(1.7 * (z - difficulty - t))
                                for t in (-0.6, 0.3, 1.1))
                    chosen = answer_order(points)[steps]
                raw += int(points[chosen - 1])
            scores[scale].append(raw)
    return scores


def norm_table(raw_scores, count):
    """Percentiles for raw scores 1..count: mid-rank, 1 to 99, never decreasing."""
    total = len(raw_scores)
    table, highest = [], 1
    for raw in range(1, count + 1):
        below = sum(1 for r in raw_scores if r < raw)
        equal = sum(1 for r in raw_scores if r == raw)
        percentile = min(99, max(1, round(100 * (below + 0.5 * equal) / total)))
        highest = max(highest, percentile)
        table.append(highest)
    return table


def admission_records(design):
    """142 (scale, item, answer) records: the strongest admissions of scales 3-13."""
    candidates = {}
    for scale in SCALES[2:]:
        found = []
        for item, points in design[scale]:
            for answer, digit in enumerate(points, 1):
                value = int(digit)
                # A true/false item admits with its keyed answer; a four-answer item
                # with the answers worth two points or more.
                if (len(points) == 2 and value > 0) or value >= 2:
                    found.append((-value, answer != 1, item, answer))
        candidates[scale] = sorted(found)
    total = sum(len(c) for c in candidates.values())
    quota = {s: len(c) * ADMISSION_RECORDS // total for s, c in candidates.items()}
    # Largest remainders take the records still free, in scale order on ties.
    rest = sorted(candidates, key=lambda s: (-(len(candidates[s]) * ADMISSION_RECORDS % total),
                                             SCALES.index(s)))
    for scale in rest[: ADMISSION_RECORDS - sum(quota.values())]:
        quota[scale] += 1
    records = []
    for scale in SCALES[2:]:
        chosen = sorted(candidates[scale][: quota[scale]], key=lambda c: (c[2], c[3]))
        records += [(SCALES.index(scale) + 1, item, answer) for _, _, item, answer in chosen]
    assert len(records) == ADMISSION_RECORDS
    return records


def pattern_items(scale, items):
    if scale in NO_PATTERN:
        return []
    ranked = sorted(items, key=lambda entry: (-max(int(p) for p in entry[1]), entry[0]))
    return sorted(item for item, _ in ranked[:PATTERN_ITEMS])


def truth_adjust(truth, band, scale, design):
    corrected = SEX_SCALES if truth == "SXVA" else {"VI", "AN", "DI", "IMP", "AL", "DG"}
    if scale not in corrected:
        return 0
    most = sum(max(int(p) for p in points) for _, points in design[scale])
    return max(1, round(band * most / 45))


def rows(values, per_line=20):
    return [", ".join(str(v) for v in values[i:i + per_line])
            for i in range(0, len(values), per_line)]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_norms.py <scale_key.txt> <ZELjB.TXT>")
    design = read_design(sys.argv[1])
    rng = random.Random(SEED)
    out = []
    for number, scale in enumerate(SCALES, 1):
        note = " DEMONSTRATION CONTENT - NOT FOR CLINICAL USE." if number == 1 else ""
        out.append(f"K1 {scale} {TITLES[scale]}: key strings for answer codes 0 to 4.{note}")
        out.append(", ".join(f'"{k}"' for k in key_strings(design[scale])))
    groups = ["group 1 (Caucasian and others)", "group 2 (Black)", "group 3 (Hispanic)"]
    cells = {}
    for group in range(1, 4):
        for gender in (1, 2):
            cells[(group, gender)] = simulate_cell(design, gender, rng)
    for scale in SCALES:
        most = sum(max(int(p) for p in points) for _, points in design[scale])
        count = min(100, most + court_maximum(scale))
        out.append(f"K2 {scale} {TITLES[scale]}: percentiles for raw scores 1 to {count}"
                   f" (simulated sample of {SAMPLE_PER_CELL} per group)")
        for group in range(1, 4):
            for gender in (1, 2):
                out.append(f"K2 {scale} norm {groups[group - 1]}, "
                           f"{'male' if gender == 1 else 'female'}")
                out.append(str(count))
                out += rows(norm_table(cells[(group, gender)][scale], count))
    out.append("K3 Item lists: count, then the items of each scale in key order")
    for scale in SCALES:
        items = [item for item, _ in design[scale]]
        out += rows([len(items)] + items, 27)
    out.append("K4 Pattern items: count, then items, per scale")
    for scale in SCALES:
        chosen = pattern_items(scale, design[scale])
        out += rows([len(chosen)] + chosen, 26)
    out.append("K5 Truth correction points: VA then SXVA; bands 1 to 9; scales 3 to 13")
    for truth in ("VA", "SXVA"):
        for band in range(1, 10):
            out.append(", ".join(str(truth_adjust(truth, band, s, design)) for s in SCALES[2:]))
    out.append("K6 Reserved: 91 numbers, read and not used")
    out += rows([0] * 91, 13)
    out.append("K7 Admission floors for 0 to 6 admissions, per scale")
    for scale in SCALES:
        floors = [0] * 7 if scale in ("VA", "SXVA") else (
            FLOORS_SEX if scale in SEX_SCALES else FLOORS_OTHER)
        out.append(", ".join(str(f) for f in floors))
    out.append("K8 Admission items: scale, item, answer code")
    out += [f"{s}, {i}, {a}" for s, i, a in admission_records(design)]
    out.append("K9 Court rules: scale, court value index, threshold")
    out.append("(a court value at or above the threshold counts as one admission)")
    out += [f"{SCALES.index(s) + 1}, {index}, {threshold}" for s, index, threshold in COURT_RULES]
    with open(sys.argv[2], "w", encoding="cp1252", newline="\n") as target:
        target.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
