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
import concurrent.futures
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
GENERIC = ["gen_id", "gen_text", "gen_parser", "gen_range", "gen_error"]
FEATURES = ["drop", "id_cow", "id_from", "id_into", "generic", *GENERIC, "probe", "bounds", "error_box",
            "lifetime", "ref_self"]
PASS_RE = re.compile(r"^time:\s+([\d.]+);.*\t(\w+)$", re.M)
IR_RE = re.compile(r"^==\d+== Collected : (\d+)$", re.M)
# Keeps the command line of the user crate's rustc (and of nothing else cargo starts), so that
# it can be run again under callgrind, several at once, without cargo's locks.
WRAPPER = """#!/bin/bash
case " $* " in
*" --crate-name user_"*) [ -n "$FLOOR_RECORD" ] && printf '%q ' "$@" >"$FLOOR_RECORD" ;;
esac
exec "$@"
"""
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
        text += "".join(f"{f} = {GENERIC if f == 'generic' else []}\n".replace("'", '"') for f in FEATURES)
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


def take(text, k):
    """The text up to the items of the k-th struct: each struct's items precede the next."""
    m = re.search(rf"^/// options for the tool{k} command\.$", text, flags=re.M)
    return text[:m.start()] if m else text


def setup(args):
    """Writes one user crate per (variant, size); returns the variant names."""
    work, texts = args.work, args.texts
    wrapper = work / "record-rustc"
    write(wrapper, WRAPPER)
    wrapper.chmod(0o755)
    write(work / ".cargo" / "config.toml",
          '[source.crates-io]\nreplace-with = "debian"\n\n'
          f'[source.debian]\ndirectory = "{REGISTRY}"\n\n[net]\noffline = true\n')
    ours = (texts / f"struct_ours_exp_n{args.n}" / "src" / "lib.rs").read_text()
    for pat, rep in args.edit or []:
        ours, count = re.subn(pat, rep, ours, flags=re.M)
        log(f"--edit {pat!r}: {count} replacements")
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
        for k in args.sizes:
            d = crate_dir(args, name, k)
            write(d / "Cargo.toml", package(f"user_{name}_n{k}", deps, edition))
            write(d / "src" / "lib.rs", take(src, k))
    return list(crates)


def crate_dir(args, name, k):
    return args.work / "crates" / f"{name}_n{k}"


def check(args, crate, env):
    """rustc's pass times (s), wall time (s) and, when counting, instructions (G) of one
    check of `crate` (a folder); its first check records the rustc command line."""
    record = crate / "rustc-command"
    (crate / "src" / "lib.rs").touch()
    t0 = time.perf_counter()
    if args.count and record.exists():
        line = record.read_text()
        r = subprocess.run(["bash", "-c", "exec valgrind --tool=callgrind --callgrind-out-file=/dev/null " + line],
                           cwd=crate, env=env, text=True, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
        if r.returncode != 0:
            log(f"failed: {crate}\n{r.stderr[-4000:]}")
            raise SystemExit(1)
    else:
        env = dict(env, RUSTC_WORKSPACE_WRAPPER=str(args.work / "record-rustc"), FLOOR_RECORD=str(record))
        r = run(["cargo", "rustc", "-q", "--profile", "check", "--lib", "--", "-Ztime-passes"], crate, env)
    got = {"wall": time.perf_counter() - t0}
    ir = IR_RE.findall(r.stderr)
    if ir:
        got["Ir"] = int(ir[-1]) / 1e9
    for t, p in PASS_RE.findall(r.stderr):
        got[p] = float(t)  # a pass named twice keeps its last figure, the crate's own
    return got


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--texts", type=Path, required=True, help="bench.py's ws folder")
    ap.add_argument("--work", type=Path, default=Path("/tmp/fenk-floor"))
    ap.add_argument("--n", type=int, default=200, help="the N of the texts")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--fenk", action="append", default=[], metavar="NAME=PATH",
                    help="a real runtime: the path of its `fenk` package")
    ap.add_argument("--stub", action="append", default=[], metavar="NAME=F1,F2",
                    help="the stand-in with these features (empty: the floor)")
    ap.add_argument("--edit", action="append", nargs=2, metavar=("REGEX", "REPLACEMENT"),
                    help="rewrite the expanded text before checking (a deletion experiment)")
    ap.add_argument("--no-peer", action="store_true")
    ap.add_argument("--take", default="",
                    help="K: check the first K structs only; K1,K2: check both sizes and report the "
                         "cost of one more struct, (X(K2) - X(K1)) / (K2 - K1), which leaves out what "
                         "a crate pays once (loading the runtime's metadata)")
    ap.add_argument("--count", action="store_true",
                    help="count instructions with callgrind instead of timing (slow: use --take); "
                         "the runs go in parallel and one round is enough")
    ap.add_argument("--jobs", type=int, default=6, help="callgrind runs at once")
    ap.add_argument("--pair", action="append", default=[], metavar="A,B",
                    help="also report the per-round difference A - B of two crates (e.g. fenk_head,fenk_main)")
    args = ap.parse_args()
    args.work = args.work.resolve()
    args.fenk = [tuple(s.split("=", 1)) for s in args.fenk]
    args.stub = [(s.split("=", 1)[0], [f for f in s.split("=", 1)[1].split(",") if f]) for s in args.stub]
    args.sizes = [int(k) for k in args.take.split(",") if k] or [args.n]
    if args.count and args.rounds == 5:
        args.rounds = 1
    names = setup(args)
    env = dict(env_for(), CARGO_TARGET_DIR=str(args.work / "target"))
    jobs = [(name, k) for name in names for k in args.sizes]
    for name, k in jobs:
        log(f"warming {name} n{k}")
        (crate_dir(args, name, k) / "rustc-command").unlink(missing_ok=True)
        check(args, crate_dir(args, name, k), env)
    rows = []  # (round, name, size, figures)
    if args.count:  # instruction counts do not care about the load: several at once
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for r in range(args.rounds):
                got = pool.map(lambda j: check(args, crate_dir(args, *j), env), jobs)
                rows += [(r, name, k, g) for (name, k), g in zip(jobs, got)]
    else:
        for r in range(args.rounds):
            at = r % len(jobs)
            for name, k in jobs[at:] + jobs[:at]:
                rows.append((r, name, k, check(args, crate_dir(args, name, k), env)))
            log(f"round {r + 1}/{args.rounds}")
    by = {}
    for r, name, k, got in rows:
        by.setdefault(r, {})[(name, k)] = got

    def cost(d, name, key):
        """Per struct: (crate - base) at one size, or its slope over two."""
        net = {k: d[(name, k)].get(key, 0) - d[("base", k)].get(key, 0) for k in args.sizes}
        if len(args.sizes) == 1:
            return net[args.sizes[0]] / args.sizes[0]
        k1, k2 = args.sizes[:2]
        return (net[k2] - net[k1]) / (k2 - k1)

    keys = (["Ir"] if args.count else SHOWN + ["wall"])
    what = "one more struct" if len(args.sizes) > 1 else f"per struct of {args.sizes[0]}"
    print(f"{what}: {'millions of instructions' if args.count else 'ms'} over the bare items, "
          f"median over {args.rounds} rounds [min, max]; load {' '.join(open('/proc/loadavg').read().split()[:3])}\n")
    print("| crate | " + " | ".join(keys) + (" | / peer |" if "peer" in names else " |"))
    print("|---|" + "---:|" * (len(keys) + ("peer" in names)))
    for name in names:
        if name == "base":
            continue
        cells = []
        for key in keys:
            xs = [cost(d, name, key) * 1000 for d in by.values()]
            cells.append(f"{statistics.median(xs):.2f} [{min(xs):.2f}, {max(xs):.2f}]")
        if "peer" in names:
            key = keys[0] if args.count else "total"
            cells.append(f"{statistics.median(cost(d, name, key) / cost(d, 'peer', key) for d in by.values()):.2f}")
        print(f"| {name} | " + " | ".join(cells) + " |")
    for pair in args.pair:
        a, b = pair.split(",")
        key = keys[0] if args.count else "total"
        xs = [(cost(d, a, key) - cost(d, b, key)) * 1000 for d in by.values()]
        ratios = [cost(d, a, key) / cost(d, b, key) for d in by.values()]
        print(f"\n{a} - {b} ({key}), per round: median {statistics.median(xs):.2f} [{min(xs):.2f}, "
              f"{max(xs):.2f}], ratio {statistics.median(ratios):.3f}; {sum(x < 0 for x in xs)} of {len(xs)} below 0")


if __name__ == "__main__":
    main()
