#!/usr/bin/env python3
"""What fenk's derives cost a user's build, beside two floors and a peer, measured in one run.

    python3 bench/bench.py --quick      # about 10 minutes: N=200 structs, few rounds
    python3 bench/bench.py              # full: N=50,200,800, every shape, more rounds

Generated crates and target folders go to --work (default /tmp/fenk-bench); the repository is
only read. The report (markdown) is printed and written to --out (default bench/RESULTS.md).
See bench/README.md for what each figure is.
"""
import argparse
import datetime
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent
REGISTRY = "/usr/share/cargo/registry"  # Debian's librust-argh-dev puts the peer here
HELPERS = ("arg", "argh", "command", "value", "noop")

# (doc, peer attribute, fenk attribute, name, type) of the ten fields of every struct
FIELDS = [
    ("name of the target to process", "option", "long", "name", "String"),
    ("how many times to repeat the run", "option", "long", "count", "Option<u32>"),
    ("print more output while running", "switch, short = 'v'", "short, long", "verbose", "bool"),
    ("extra directories to search", "option", "long", "include", "Vec<String>"),
    ("size limit in bytes", 'option, default = "0"', "long, default_value_t = 0", "size", "u64"),
    ("an optional label for the output", "option", "long", "label", "Option<String>"),
    ("do not write anything", "switch, short = 'n'", "short = 'n', long", "dry_run", "bool"),
    ("directory for the results", "option", "long", "out_dir", "Option<PathBuf>"),
    ("input file to read", "positional", 'value_name = "INPUT"', "input", "PathBuf"),
    ("further arguments passed through", "positional", 'value_name = "REST"', "rest", "Vec<String>"),
]

# shape -> the variants measured for it; the peer has a struct derive only
SHAPES = {
    "struct": ["base", "noop", "replay", "argh", "argh_exp", "ours", "ours_exp"],
    "subcommand": ["base", "noop", "replay", "ours", "ours_exp"],
    "value_enum": ["base", "noop", "replay", "ours", "ours_exp"],
}
UNIT = {"struct": "struct", "subcommand": "variant", "value_enum": "enum"}


def log(*a):
    print(*a, file=sys.stderr, flush=True)


def env_for(work):
    e = {k: v for k, v in os.environ.items()
         if k not in ("RUSTFLAGS", "CARGO_ENCODED_RUSTFLAGS", "CARGO_TARGET_DIR", "CARGO_BUILD_JOBS")}
    # -Ztime-passes and the pre-expanded crates (which call std internals) need it; set for
    # every build so that all variants share one environment.
    e["RUSTC_BOOTSTRAP"] = "1"
    e["CARGO_INCREMENTAL"] = "0"
    e["CARGO_TERM_COLOR"] = "never"
    e["FENK_REPLAY_DIR"] = str(work / "replay")
    return e


def run(cmd, cwd, env, capture=False, check=True):
    r = subprocess.run(cmd, cwd=cwd, env=env, text=True, stderr=subprocess.PIPE,
                       stdout=subprocess.PIPE if capture else subprocess.DEVNULL)
    if check and r.returncode != 0:
        log(f"failed in {cwd}: {' '.join(map(str, cmd))}\n{r.stderr[-5000:]}")
        raise SystemExit(1)
    return r


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


# ---------------------------------------------------------------- sources of the user crates

def derive_line(style, *fenk):
    return {"noop": "#[derive(Noop)]\n", "replay": "#[derive(Replay)]\n",
            "argh": "#[derive(FromArgs)]\n",
            "ours": f"#[derive({', '.join(fenk)})]\n"}.get(style, "")


def field_attr(style, peer, ours):
    return {"noop": f"#[noop({peer})]", "argh": f"#[argh({peer})]",
            "ours": f"#[arg({ours})]", "replay": f"#[arg({ours})]"}.get(style)


def struct_src(i, style):
    out = [f"/// options for the tool{i} command.\n", derive_line(style, "Parser"),
           f"pub struct Tool{i} {{\n"]
    for doc, peer, ours, name, ty in FIELDS:
        out.append(f"    /// {doc}\n")
        attr = field_attr(style, peer, ours)
        if attr:
            out.append(f"    {attr}\n")
        out.append(f"    pub {name}: {ty},\n")
    return "".join(out) + "}\n\n"


def subcommand_src(n, style):
    out = ["/// what the tool can do.\n", derive_line(style, "Subcommand"), "pub enum Command {\n"]
    for i in range(n):
        out.append(f"    /// run task {i}\n    Task{i} {{\n")
        for doc, peer, ours, name, ty in (FIELDS[0], FIELDS[2]):
            attr = field_attr(style, peer, ours)
            out.append(f"        /// {doc}\n" + (f"        {attr}\n" if attr else "") + f"        {name}: {ty},\n")
        out.append("    },\n")
    return "".join(out) + "}\n"


def value_enum_src(i, style):
    out = [f"/// how loud the tool{i} is.\n#[derive(Clone, Copy)]\n", derive_line(style, "ValueEnum"),
           f"pub enum Level{i} {{\n"]
    for v, doc in (("Quiet", "nothing but errors"), ("Normal", "the usual"),
                   ("Verbose", "more detail"), ("Trace", "everything")):
        attr = '#[value(alias = "t")]\n    ' if (v == "Trace" and style in ("ours", "replay")) else ""
        out.append(f"    /// {doc}\n    {attr}{v},\n")
    return "".join(out) + "}\n\n"


def lib_src(shape, n, style):
    head = "#![allow(warnings)]\nuse std::path::PathBuf;\n" + {
        "noop": "use noop_derive::Noop;\n", "replay": "use replay_derive::Replay;\n",
        "argh": "use argh::FromArgs;\n",
        "ours": "use fenk::{Parser, Subcommand, ValueEnum};\n"}.get(style, "") + "\n"
    if shape == "struct":
        return head + "".join(struct_src(i, style) for i in range(n))
    if shape == "subcommand":
        return head + subcommand_src(n, style)
    return head + "".join(value_enum_src(i, style) for i in range(n))


def items_of(shape, n):
    """The number the figures are divided by: structs, variants or enums."""
    return n


# ---------------------------------------------------------------- generation

def crate(shape, v, n):
    return f"{shape}_{v}_n{n}"


def deps_of(v, work, fenk):
    if v == "noop":
        return {"noop_derive": f'{{ path = "{work / "crates" / "noop_derive"}" }}'}
    if v.startswith("argh"):
        return {"argh": '"=0.1.9"'}
    if v in ("ours", "ours_exp"):
        return {"fenk": f'{{ path = "{fenk}" }}'}
    if v == "replay":
        return {"fenk": f'{{ path = "{fenk}" }}',
                "replay_derive": f'{{ path = "{work / "crates" / "replay_derive"}" }}'}
    return {}


def cargo_toml(name, deps, extra="", edition="2021"):
    return (f'[package]\nname = "{name}"\nversion = "0.0.0"\nedition = "{edition}"\npublish = false\n\n'
            "[dependencies]\n" + "".join(f"{k} = {v}\n" for k, v in deps.items()) + extra)


def workspace(ws, members, extra=""):
    write(ws / "Cargo.toml", '[workspace]\nresolver = "2"\nmembers = [\n' +
          "".join(f'    "{m}",\n' for m in members) + "]\n" + extra)


# The copy of the derive crate that records its output: every derive of fenk_derive calls
# `expand(kind, input)`; the copy's `expand` appends what it returns to $FENK_REPLAY_RECORD.
RECORDER = '''use bridge::Kind;

fn expand(kind: Kind, input: TokenStream) -> TokenStream {
    let mut name = String::new();
    let mut after_keyword = false;
    for tree in input.clone() {
        if let proc_macro::TokenTree::Ident(ident) = tree {
            let text = ident.to_string();
            if after_keyword {
                name = text;
                break;
            }
            after_keyword = text == "struct" || text == "enum";
        }
    }
    let out = bridge::expand(kind, input);
    if let Some(dir) = std::env::var_os("FENK_REPLAY_RECORD") {
        use std::io::Write;
        let krate = std::env::var("CARGO_PKG_NAME").unwrap_or_default();
        let path = std::path::Path::new(&dir).join(format!("{krate}.txt"));
        if let Ok(mut f) = std::fs::OpenOptions::new().create(true).append(true).open(path) {
            let _ = writeln!(f, "//~ replay {name}\\n{out}");
        }
    }
    out
}
'''


def record_replay_texts(work, plan, env):
    """Checks the `ours` crates once against a recording copy of the fenk crates and
    keeps what the derive returned for each item, for the replay floor."""
    proj = work / "record" / "proj"
    shutil.rmtree(proj, ignore_errors=True)
    for c in ("fenk", "fenk_derive", "fenk_runtime"):
        shutil.copytree(REPO / c, proj / c, ignore=shutil.ignore_patterns("target"))
    lib = proj / "fenk_derive" / "src" / "lib.rs"
    src = lib.read_text()
    if "use bridge::{expand, Kind};" not in src:
        raise SystemExit("replay: fenk_derive/src/lib.rs no longer imports bridge::{expand, Kind}")
    lib.write_text(src.replace("use bridge::{expand, Kind};", RECORDER))
    ws = work / "record" / "ws"
    members = [crate(s, "ours", n) for s, n in plan]
    workspace(ws, members)
    for s, n in plan:
        name = crate(s, "ours", n)
        write(ws / name / "Cargo.toml", cargo_toml(name, {"fenk": f'{{ path = "{proj / "fenk"}" }}'}))
        write(ws / name / "src" / "lib.rs", lib_src(s, n, "ours"))
    out = work / "replay"
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    e = dict(env, FENK_REPLAY_RECORD=str(out), CARGO_TARGET_DIR=str(work / "record" / "target"))
    for s, n in plan:
        (ws / crate(s, "ours", n) / "src" / "lib.rs").touch()
    log("recording the derive's output for the replay floor")
    run(["cargo", "check", "-q", "--workspace"], ws, e)
    for s, n in plan:
        got = out / f"{crate(s, 'ours', n)}.txt"
        write(out / f"{crate(s, 'replay', n)}.txt", got.read_text())


def strip_helpers(text):
    """The pretty-printed expansion without the derives' helper attributes, each on its line."""
    return re.sub(r"^[ \t]*#\[(?:%s)\b[^\n]*\]\n" % "|".join(HELPERS), "", text, flags=re.M)


def preexpand(expanded, features):
    s = expanded.replace("#![feature(prelude_import)]\n", "", 1)
    s = re.sub(r"^extern crate std;\n", "", s, count=1, flags=re.M)
    s = re.sub(r"^#\[prelude_import\]\nuse (::)?std::prelude::rust_\d+::\*;\n", "", s, count=1, flags=re.M)
    s = strip_helpers(s)
    m = re.match(r"(\s*(#!\[[^\n]*\]\n)*)", s)
    feat = f"#![feature({', '.join(sorted(features))})]\n" if features else ""
    return feat + m.group(1) + "extern crate alloc;\n" + s[m.end():]


def gen(args, work, plan):
    fenk = REPO / "fenk"
    write(work / ".cargo" / "config.toml",
          '[source.crates-io]\nreplace-with = "debian"\n\n'
          f'[source.debian]\ndirectory = "{REGISTRY}"\n\n[net]\noffline = true\n')
    for c in ("noop_derive", "replay_derive"):
        shutil.rmtree(work / "crates" / c, ignore_errors=True)
        shutil.copytree(HERE / "crates" / c, work / "crates" / c)
    env = env_for(work)
    record_replay_texts(work, plan, env)
    ws = work / "ws"
    members = [crate(s, v, n) for s, n in plan for v in SHAPES[s]]
    workspace(ws, members)
    for s, n in plan:
        for v in SHAPES[s]:
            name = crate(s, v, n)
            # tokens a derive makes carry its crate's edition: the peer's derive is 2018
            edition = "2018" if v == "argh_exp" else "2021"
            write(ws / name / "Cargo.toml", cargo_toml(name, deps_of(v, work, fenk), edition=edition))
            if v.endswith("_exp"):
                if not (ws / name / "src" / "lib.rs").exists():
                    write(ws / name / "src" / "lib.rs", "")
            else:
                write(ws / name / "src" / "lib.rs", lib_src(s, n, v))
    e = dict(env, CARGO_TARGET_DIR=str(work / "target-expand"))
    for s, n in plan:
        for v in SHAPES[s]:
            if not v.endswith("_exp"):
                continue
            src, exp = crate(s, v[:-4], n), crate(s, v, n)
            log(f"expanding {src}")
            expanded = run(["cargo", "rustc", "-q", "-p", src, "--lib", "--", "-Zunpretty=expanded"],
                           ws, e, capture=True).stdout
            features = set()
            for _ in range(8):
                write(ws / exp / "src" / "lib.rs", preexpand(expanded, features))
                r = run(["cargo", "check", "-q", "-p", exp], ws, e, check=False)
                if r.returncode == 0:
                    break
                need = {f.strip() for x in re.findall(r"add `#!\[feature\(([\w, ]+)\)\]`", r.stderr)
                        for f in x.split(",")} - features
                if not need:
                    log(r.stderr[-5000:])
                    raise SystemExit(f"the pre-expanded {exp} does not compile")
                features |= need
    log("building the dependencies")
    run(["cargo", "check", "-q", "--workspace"], ws, dict(env, CARGO_TARGET_DIR=str(work / "target")))


# ---------------------------------------------------------------- measurements

PASS_RE = re.compile(r"^time:\s+([\d.]+);.*\t(\w+)$", re.M)


def passes(args, work, plan):
    """rustc's expand_crate and total (-Ztime-passes) and the wall time of a full check of each
    user crate, its dependencies built; variants back to back, in an order rotated each round."""
    ws, env = work / "ws", dict(env_for(work), CARGO_TARGET_DIR=str(work / "target"))
    rows = []

    def one(s, v, n):
        name = crate(s, v, n)
        (ws / name / "src" / "lib.rs").touch()
        t0 = time.perf_counter()
        r = run(["cargo", "rustc", "-q", "--profile", "check", "-p", name, "--lib", "--", "-Ztime-passes"],
                ws, env)
        wall = time.perf_counter() - t0
        got = {p: float(t) for t, p in PASS_RE.findall(r.stderr)}  # the crate's own line comes last
        return {"expand": got.get("expand_crate", float("nan")), "total": got.get("total", float("nan")),
                "wall": wall}

    for s, n in plan:
        for v in SHAPES[s]:
            one(s, v, n)  # warm-up
    for r in range(args.rounds):
        for s, n in plan:
            vs = SHAPES[s]
            k = r % len(vs)
            for v in vs[k:] + vs[:k]:
                rows.append({"round": r, "shape": s, "n": n, "variant": v, **one(s, v, n)})
        log(f"check round {r + 1}/{args.rounds}")
    return rows


def core(args, work, plan):
    """The C++ core alone on the same items: fenk_derive_bench over files holding one of each,
    built by CMake at the optimisation levels cargo's build uses."""
    build = work / "core-build"
    flags = re.search(r'"(-O\d)"', (REPO / "fenk_derive" / "build.rs").read_text())
    opt = flags.group(1) if flags else "-O2"
    run(["cmake", "-S", str(REPO / "fenk_derive" / "core"), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
         f"-DCMAKE_CXX_FLAGS_RELEASE={opt} -DNDEBUG", "-DFENK_CORE_LEVELS=ON"], REPO, None)
    run(["cmake", "--build", str(build), "--target", "fenk_derive_bench", f"-j{os.cpu_count()}"], REPO, None)
    inputs = work / "core-inputs"
    specs = []
    for s, n in plan:
        count = 50 if s == "subcommand" else 1
        path = inputs / f"{s}.rs"
        # the item as the compiler hands it to the derive: without its `#[derive]` lines
        item = lib_src(s, count, "ours").split("\n\n", 1)[1]
        write(path, re.sub(r"^#\[derive\([^\n]*\n", "", item, flags=re.M))
        kind = {"struct": "parser", "subcommand": "subcommand", "value_enum": "value_enum"}[s]
        if f"{kind}:{count}:{path}" not in specs:
            specs.append(f"{kind}:{count}:{path}")
    out = run([str(build / "fenk_derive_bench"), "--rounds", str(max(5, args.rounds * 3))] + specs,
              REPO, None, capture=True).stdout
    res = {}
    for line in out.splitlines():
        _, path, medv, lo, hi, _bytes = line.split()
        res[Path(path).stem] = (float(medv) / 1000, float(lo) / 1000, float(hi) / 1000)  # ms
    return res


def clean(args, work):
    """`rm -rf target && cargo build -j J` of an empty crate depending on the runtime and its
    derive (fenk), on the peer (argh) or on the do-nothing derive; -j1 pinned to one cpu."""
    env = env_for(work)
    crates = {"noop": {"noop_derive": f'{{ path = "{work / "crates" / "noop_derive"}" }}'},
              "argh": {"argh": '"=0.1.9"'}, "ours": {"fenk": f'{{ path = "{REPO / "fenk"}" }}'}}
    for name, deps in crates.items():
        d = work / "clean" / name
        write(d / "Cargo.toml", cargo_toml(f"clean_{name}", deps, "\n[workspace]\n"))
        write(d / "src" / "lib.rs", "")
        run(["cargo", "build", "-q"], d, env)  # proves it builds, warms the page cache
    cpu = str(sorted(os.sched_getaffinity(0))[-1])
    rows = []
    for r in range(args.clean_rounds):
        for j in args.jobs:
            names = list(crates)
            k = r % len(names)
            for name in names[k:] + names[:k]:
                d = work / "clean" / name
                shutil.rmtree(d / "target", ignore_errors=True)
                cmd = ["cargo", "build", "-q", "-j", str(j)]
                if j == 1:
                    cmd = ["taskset", "-c", cpu] + cmd
                t0 = time.perf_counter()
                run(cmd, d, env)
                rows.append({"round": r, "jobs": j, "variant": name, "seconds": time.perf_counter() - t0})
        log(f"clean round {r + 1}/{args.clean_rounds}")
    return rows


# ---------------------------------------------------------------- report

def spread(xs):
    if not xs:
        return float("nan"), float("nan"), float("nan")
    if len(xs) < 4:
        return statistics.median(xs), min(xs), max(xs)
    q = statistics.quantiles(xs, n=4)
    return statistics.median(xs), q[0], q[2]


def paired(rows, key, s, n, a, b):
    """Per round, a − b (same round, run back to back), in ms per item."""
    by = {}
    for r in rows:
        if r["shape"] == s and r["n"] == n:
            by.setdefault(r["round"], {})[r["variant"]] = r[key]
    return [(d[a] - d[b]) * 1000 / items_of(s, n) for d in by.values() if a in d and b in d]


def cell(xs, digits=2):
    m, lo, hi = spread(xs)
    if m != m:
        return "—"
    return f"{m:.{digits}f} [{lo:.{digits}f}, {hi:.{digits}f}]"


def report(args, plan, rows, core_res, clean_rows):
    lines = [f"# What the derives cost a user's build\n",
             f"- date: {datetime.datetime.now().astimezone().isoformat(timespec='minutes')}",
             f"- machine: {platform.node()}, {os.cpu_count()} cpus, {platform.machine()}, "
             f"load after the run {' '.join(open('/proc/loadavg').read().split()[:3])}",
             f"- {subprocess.run(['rustc', '-V'], capture_output=True, text=True).stdout.strip()}; "
             f"{subprocess.run(['c++', '--version'], capture_output=True, text=True).stdout.splitlines()[0]}",
             f"- `{' '.join(['bench/bench.py'] + sys.argv[1:])}`: {args.rounds} check rounds, "
             f"{args.clean_rounds} clean-build rounds; git {git_head()}\n",
             "Per item: median over rounds of the paired difference (same round, back to back), "
             "ms, [interquartile range, or min and max under four rounds]. `nothing` is a derive "
             "returning nothing, `replay` one returning this project's tokens parsed from their "
             "text in one call, `peer` argh 0.1.9.\n"]
    for s, n in plan:
        unit = UNIT[s]
        vs = SHAPES[s]
        peer = "argh" in vs
        lines.append(f"## {n} × {s_title(s)}, per {unit}\n")
        lines.append(f"| per {unit} | nothing | replay (same tokens) | " + ("peer | " if peer else "") +
                     "fenk |")
        lines.append("|---|---:|---:|" + ("---:|" if peer else "") + "---:|")

        def row(label, key, pairs):
            cells = [cell(paired(rows, key, s, n, a, b)) if a else "—" for a, b in pairs]
            lines.append(f"| {label} | " + " | ".join(cells) + " |")

        p = [("noop", "base"), ("replay", "ours_exp")] + ([("argh", "argh_exp")] if peer else []) + \
            [("ours", "ours_exp")]
        row("expansion (rustc `expand_crate`, with the derive − its expansion)", "expand", p)
        p = [(None, None), (None, None)] + ([("argh_exp", "base")] if peer else []) + [("ours_exp", "base")]
        row("checking the generated code (rustc total, expansion − bare items)", "total", p)
        p = [("noop", "base"), ("replay", "base")] + ([("argh", "base")] if peer else []) + [("ours", "base")]
        row("total (rustc total, with the derive − bare items)", "total", p)
        row("the same, wall time of `cargo rustc --profile check`", "wall", p)
        c = core_res.get(s)
        if c:
            per = f"{c[0]:.3f} [{c[1]:.3f}, {c[2]:.3f}]"
            lines.append(f"| the core alone (fenk_derive_bench, steady state) | — | — | " +
                         ("— | " if peer else "") + per + " |")
        lines.append("")
        ex = {v: paired(rows, "expand", s, n, v, b) for v, b in (("ours", "ours_exp"), ("replay", "ours_exp"))}
        if ex["ours"] and ex["replay"]:
            lines.append(f"expansion, fenk / replay: {statistics.median(ex['ours']) / statistics.median(ex['replay']):.2f}\n")
    if clean_rows:
        lines.append("## clean build of the runtime and derive crates\n")
        lines.append("`rm -rf target && cargo build -j J` of an empty crate depending on it, seconds, "
                     "median [min, max]; -j1 under `taskset -c` one cpu. Ratios are paired within a round.\n")
        lines.append("| -j | nothing (noop_derive) | peer (argh) | fenk | fenk / peer |")
        lines.append("|---:|---:|---:|---:|---:|")
        for j in args.jobs:
            by = {}
            for r in clean_rows:
                if r["jobs"] == j:
                    by.setdefault(r["round"], {})[r["variant"]] = r["seconds"]
            col = lambda v: [d[v] for d in by.values() if v in d]
            ratio = [d["ours"] / d["argh"] for d in by.values() if "ours" in d and "argh" in d]

            def mm(xs):
                return f"{statistics.median(xs):.2f} [{min(xs):.2f}, {max(xs):.2f}]" if xs else "—"
            lines.append(f"| {j} | {mm(col('noop'))} | {mm(col('argh'))} | {mm(col('ours'))} | "
                         f"{statistics.median(ratio):.2f} |")
        lines.append("")
    return "\n".join(lines) + "\n"


def s_title(s):
    return {"struct": "structs of ten documented fields", "subcommand": "variants of one Subcommand enum",
            "value_enum": "ValueEnum enums of four variants"}[s]


def git_head():
    r = subprocess.run(["git", "-C", str(REPO), "rev-parse", "--short", "HEAD"], capture_output=True, text=True)
    dirty = subprocess.run(["git", "-C", str(REPO), "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True).stdout.strip()
    return r.stdout.strip() + (" (with uncommitted changes)" if dirty else "")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--quick", action="store_true", help="N=200 structs only, few rounds (about 10 minutes)")
    ap.add_argument("--work", type=Path, default=Path(os.environ.get("FENK_BENCH_WORK", "/tmp/fenk-bench")))
    ap.add_argument("--out", type=Path, default=HERE / "RESULTS.md")
    ap.add_argument("--rounds", type=int, help="check rounds (quick 5, full 9)")
    ap.add_argument("--clean-rounds", type=int, help="clean-build rounds (quick 2, full 5)")
    ap.add_argument("--jobs", default=f"{os.cpu_count()},1", help="-j values of the clean builds")
    ap.add_argument("--skip", default="", help="comma list of steps to leave out: check, core, clean")
    args = ap.parse_args()
    args.rounds = args.rounds or (5 if args.quick else 9)
    args.clean_rounds = args.clean_rounds or (2 if args.quick else 5)
    args.jobs = [int(j) for j in args.jobs.split(",")]
    skip = set(filter(None, args.skip.split(",")))
    if not Path(REGISTRY, "argh-0.1.9").is_dir():
        raise SystemExit(f"the peer's sources are missing: apt-get install librust-argh-dev ({REGISTRY})")
    work = args.work.resolve()
    work.mkdir(parents=True, exist_ok=True)
    if args.quick:
        plan = [("struct", 200)]
    else:
        plan = [("struct", n) for n in (50, 200, 800)] + [("subcommand", 200), ("value_enum", 200)]
    t0 = time.time()
    gen(args, work, plan)
    rows = passes(args, work, plan) if "check" not in skip else []
    core_res = core(args, work, plan) if "core" not in skip else {}
    clean_rows = clean(args, work) if "clean" not in skip else []
    text = report(args, plan, rows, core_res, clean_rows)
    text += f"\n(the run took {(time.time() - t0) / 60:.0f} minutes)\n"
    args.out.write_text(text)
    print(text)
    log(f"wrote {args.out}")


if __name__ == "__main__":
    main()
