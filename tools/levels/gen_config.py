#!/usr/bin/env python3
"""Writes assets/PigConfig.json (piggy bank and prop prices) and assets/MiscConfig.json.

Usage: gen_config.py [--assets assets]
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

# Piggy bank, by position: least withdrawal, capacity, coins per filling draw (a 30% draw after
# each triple), videos for the single and the double withdrawal, two read-but-unused values.
PIG = [120, 600, 4, 1, 3, 0, 0]

# Coins for one shop purchase of a prop (the shop template's buyNum props, meant to be 3).
ITEM_COST = [[102, 120], [103, 100], [104, 80]]  # hint, shuffle, undo

MISC = [
    {"Key": "AdToCoin", "Value": 50},   # coins per rewarded video
    {"Key": "SpinCount", "Value": 5},   # lucky spins per day
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=common.ASSETS)
    args = ap.parse_args()
    pig = os.path.join(args.assets, "PigConfig.json")
    common.write(pig, common.dump_rows_table([("PigConfig", [PIG]), ("ItemCost", ITEM_COST)]))
    misc = os.path.join(args.assets, "MiscConfig.json")
    common.write(misc, "[\n" + ",\n".join("  " + json.dumps(r) for r in MISC) + "\n]\n")
    print("wrote", pig, "and", misc)
    return 0


if __name__ == "__main__":
    sys.exit(main())
