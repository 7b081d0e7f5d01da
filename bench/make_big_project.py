#!/usr/bin/env python3
"""Writes the unscrambled JSON text of a project with N members copied from the members of a project
(kio-cli decode output), each under a position of its own; kio-cli encode makes the project file.

    kio-cli decode tests/data/project_three_members.kio -o three.json
    make_big_project.py three.json 300 > big.json
    kio-cli encode big.json -o big.kio
"""
import copy
import json
import sys

source, count = sys.argv[1], int(sys.argv[2])
project = json.load(open(source, encoding="utf-8"))
members = project["fields"]["FKioComponentList"]
picked = [m for m in members if m["fields"]["FKio"]["fields"].get("FSelectedKIOResultModel", 0) > 0] or members
next_id = 100000  # object ids above those of the source
out = []
for i in range(count):
    member = copy.deepcopy(picked[i % len(picked)])
    member["fields"]["FPosition"] = "Pos. %d" % (i + 1)
    member["fields"]["FComponent"] = "Brüstung %d" % (i + 1)
    member["id"] = next_id
    member["fields"]["FKio"]["id"] = next_id + 1
    next_id += 2
    out.append(member)
project["fields"]["FKioComponentList"] = out
json.dump(project, sys.stdout, ensure_ascii=False)
