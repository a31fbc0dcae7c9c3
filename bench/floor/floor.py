#!/usr/bin/env python3
"""How far the runtime's shape moves the cost of checking the generated code.

Checks one expanded user crate (the `ours_exp` crate bench.py writes) against several
runtimes: the real one (one or more source trees), the stand-in `stub.rs` built with a
chosen set of features, and beside them the peer's expansion and the bare items. Every
crate is checked once per round, in an order rotated each round; each figure is the median
over rounds of (crate − bare items), per struct.

    python3 bench/bench.py --quick --work /tmp/b --skip check,core,clean   # writes the texts
    python3 bench/floor/floor.py --texts /tmp/b/ws --work /tmp/floor \\
        --fenk main=/tmp/main/fenk --fenk head=fenk \\
        --stub floor= --stub drop=drop --stub all=drop,id_cow,id_from,generic,probe,bounds,error_box
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REGISTRY = "/usr/share/cargo/registry"
FEATURES = ["drop", "id_cow", "id_from", "generic", "probe", "bounds", "error_box", "lifetime"]
PASS_RE = re.compile(r"^time:\s+([\d.]+);.*\t(\w+)$", re.M)
SHOWN = ["total", "type_check_crate", "MIR_borrow_checking", "expand_crate"]


def log(*a):
    print(*a, file=sys.stderr, flush=True)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def package(name, deps, edition="2021", features=None):
    text = (f'[package]\nname = "{name}"\nversion = "0.0.0"\nedition = "{edition}"\npublish = false\n\n'
            "[dependencies]\n" + "".join(f"{k} = {v}\n" for k, v in deps.items()))
    if features is not None:
        text += "\n[features]\ndefault = [" + ", ".join(f'"{f}"' for f in features) + "]\n"
        text += "".join(f"{f} = []\n" for f in FEATURES)
    return text + "\n[workspace]\n"


def env_for():
    e = {k: v for k, v in os.environ.items()
         if k not in ("RUSTFLAGS", "CARGO_ENCODED_RUSTFLAGS", "CARGO_TARGET_DIR", "CARGO_BUILD_JOBS")}
    e.update(RUSTC_BOOTSTRAP="1", CARGO_INCREMENTAL="0", CARGO_TERM_COLOR="never")
    return e


def run(cmd, cwd, env):
    r = subprocess.run(cmd, cwd=cwd, env=env, text=True, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    if r.returncode != 0:
        log(f"failed in {cwd}: {' '.join(cmd)}\n{r.stderr[-4000:]}")
        raise SystemExit(1)
    return r


def setup(args):
    work, texts = args.work, args.texts
    write(work / ".cargo" / "config.toml",
          '[source.crates-io]\nreplace-with = "debian"\n\n'
          f'[source.debian]\ndirectory = "{REGISTRY}"\n\n[net]\noffline = true\n')
    ours = (texts / f"struct_ours_exp_n{args.n}" / "src" / "lib.rs").read_text()
    if args.edit:
        for pat, rep in args.edit:
            ours = re.sub(pat, rep, ours, flags=re.M)
    crates = {"base": ((texts / f"struct_base_n{args.n}" / "src" / "lib.rs").read_text(), {}, "2021")}
    if not args.no_peer:
        crates["peer"] = ((texts / f"struct_argh_exp_n{args.n}" / "src" / "lib.rs").read_text(),
                          {"argh": '"=0.1.9"'}, "2018")
    for name, path in args.fenk:
        crates[f"fenk_{name}"] = (ours, {"fenk": f'{{ path = "{Path(path).resolve()}" }}'}, "2021")
    for name, feats in args.stub:
        bad = set(feats) - set(FEATURES)
        if bad:
            raise SystemExit(f"unknown stub features: {', '.join(sorted(bad))}")
        stub = work / "stubs" / name
        write(stub / "Cargo.toml", package("fenk", {}, features=feats))
        write(stub / "src" / "lib.rs", (HERE / "stub.rs").read_text())
        crates[f"stub_{name}"] = (ours, {"fenk": f'{{ path = "{stub}" }}'}, "2021")
    for name, (src, deps, edition) in crates.items():
        write(work / "crates" / name / "Cargo.toml", package(f"user_{name}", deps, edition))
        write(work / "crates" / name / "src" / "lib.rs", src)
    return list(crates)


def check(args, name, env):
    d = args.work / "crates" / name
    (d / "src" / "lib.rs").touch()
    t0 = time.perf_counter()
    r = run(["cargo", "rustc", "-q", "--profile", "check", "--lib", "--", "-Ztime-passes"], d, env)
    got = {}
    for t, p in PASS_RE.findall(r.stderr):
        got[p] = float(t)  # a pass named twice keeps its last figure, the crate's own
    got["wall"] = time.perf_counter() - t0
    return got


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--texts", type=Path, required=True, help="bench.py's ws folder")
    ap.add_argument("--work", type=Path, default=Path("/tmp/fenk-floor"))
    ap.add_argument("--n", type=int, default=200)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--fenk", action="append", default=[], metavar="NAME=PATH",
                    help="a real runtime: the path of its `fenk` package")
    ap.add_argument("--stub", action="append", default=[], metavar="NAME=F1,F2",
                    help="the stand-in with these features (empty: the floor)")
    ap.add_argument("--edit", action="append", nargs=2, metavar=("REGEX", "REPLACEMENT"),
                    help="rewrite the expanded text before checking (a deletion experiment)")
    ap.add_argument("--no-peer", action="store_true")
    args = ap.parse_args()
    args.work = args.work.resolve()
    args.fenk = [tuple(s.split("=", 1)) for s in args.fenk]
    args.stub = [(s.split("=", 1)[0], [f for f in s.split("=", 1)[1].split(",") if f]) for s in args.stub]
    names = setup(args)
    env = dict(env_for(), CARGO_TARGET_DIR=str(args.work / "target"))
    for name in names:
        log(f"warming {name}")
        check(args, name, env)
    rows = []
    for r in range(args.rounds):
        k = r % len(names)
        for name in names[k:] + names[:k]:
            rows.append((r, name, check(args, name, env)))
        log(f"round {r + 1}/{args.rounds}")
    by = {}
    for r, name, got in rows:
        by.setdefault(r, {})[name] = got
    keys = SHOWN + ["wall"]
    print(f"per struct, ms, median over {args.rounds} rounds of (crate - base) in the same round "
          f"[min, max]; load {' '.join(open('/proc/loadavg').read().split()[:3])}")
    print("| crate | " + " | ".join(keys) + " |")
    print("|---|" + "---:|" * len(keys))
    for name in names:
        if name == "base":
            continue
        cells = []
        for key in keys:
            xs = [(d[name].get(key, 0) - d["base"].get(key, 0)) * 1000 / args.n for d in by.values()]
            cells.append(f"{statistics.median(xs):.2f} [{min(xs):.2f}, {max(xs):.2f}]")
        print(f"| {name} | " + " | ".join(cells) + " |")
    if "peer" in names:
        print("\nratio to the peer, median of per-round ratios of (crate - base):")
        for name in names:
            if name in ("base", "peer"):
                continue
            xs = [(d[name]["total"] - d["base"]["total"]) / (d["peer"]["total"] - d["base"]["total"])
                  for d in by.values()]
            print(f"- {name}: {statistics.median(xs):.2f}")


if __name__ == "__main__":
    main()
