# Reads a CSV file with Python's own reader and prints its rows as JSON, for the export tests.
import csv
import json
import sys

with open(sys.argv[1], encoding="utf-8-sig", newline="") as source:
    json.dump(list(csv.reader(source, strict=True)), sys.stdout)
