#!/usr/bin/env python3
"""tovu_idl's command line: a table of invocations with the exit status, the message on
standard error (or output) and the files they leave. Run: command_lines.py TOVU_IDL."""

import os
import re
import subprocess
import sys
import tempfile

TOVU_IDL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "idl-compiler", "bin", "tovu_idl")

GOOD = "module Good {\n  const long One = 1;\n};\n"
# A type of each kind that has a type code and Any operators, and an exception a stub raises.
TYPED = ("module T {\n  struct P { long x; };\n  enum E { a, b };\n  typedef sequence<P> PSeq;\n"
         "  typedef P Pair[2];\n"
         "  interface I {\n    exception X { E why; };\n"
         "    void op (in P point, in PSeq points) raises (X);\n  };\n};\n")
OUTPUTS = ["C.h", "C.cpp", "S.h", "S.cpp", "S_T.h"]

# name, files to create, arguments, exit status, pattern the output must match, files that
# must exist afterwards, files that must not.
CASES = [
    ("help", {}, ["--help"], 0, r"^usage: tovu_idl \[options\] FILE\.idl", [], []),
    ("version", {}, ["--version"], 0, r"^tovu_idl \d+\.\d+\.\d+$", [], []),
    ("no file", {}, [], 1, r"tovu_idl: no IDL file given", [], []),
    ("unknown option", {"a.idl": GOOD}, ["-Zq", "a.idl"], 1,
     r"tovu_idl: unknown option '-Zq'", [], ["aC.h"]),
    ("option without its value", {}, ["-o"], 1, r"tovu_idl: option -o needs a value", [], []),
    ("output folder missing", {"a.idl": GOOD}, ["-o", "nowhere", "a.idl"], 1,
     r"output folder 'nowhere' does not exist", [], []),
    ("unknown back end option", {"a.idl": GOOD}, ["-Wb,frobnicate=1", "a.idl"], 1,
     r"unknown back end option '-Wb,frobnicate=1'", [], ["aC.h"]),
    ("missing IDL file", {}, ["gone.idl"], 1, r"'gone\.idl' does not exist", [], ["goneC.h"]),
    ("options without effect: one note", {"a.idl": GOOD},
     ["-Gd", "-Sci", "-Sp", "-Wb,pch_include=p.h", "-hc", "C.h", "a.idl"], 0,
     r"^tovu_idl: note: options without effect here ignored: -Gd -Sci -Sp "
     r"-Wb,pch_include=p\.h -hc\n\Z", ["a" + o for o in OUTPUTS], []),
    ("output folder given attached", {"a.idl": GOOD, "out/": None},
     ["-oout", "a.idl"], 0, r"^\Z", ["out/aC.h", "out/aS_T.h"], ["aC.h"]),
    ("output folder with a comma in its name", {"a.idl": GOOD, "o,ut/": None},
     ["-o", "o,ut", "a.idl"], 0, r"^\Z", ["o,ut/aC.h"], ["aC.h"]),
    ("no skeletons", {"a.idl": GOOD}, ["-SS", "a.idl"], 0, r"^\Z", ["aC.h", "aC.cpp"],
     ["aS.h", "aS.cpp", "aS_T.h"]),
    ("no Any operators", {"t.idl": TYPED}, ["-Sa", "t.idl"], 0, r"^\Z", ["tC.h", "tC.cpp"], []),
    ("no type codes", {"t.idl": TYPED}, ["-St", "t.idl"], 0, r"^\Z", ["tC.h", "tC.cpp"], []),
    ("definitions split into three files", {"t.idl": TYPED}, ["-Wb,split=3", "t.idl"], 0, r"^\Z",
     ["tC.cpp", "tC_2.cpp", "tC_3.cpp"], ["tC_4.cpp"]),
    ("no split by default", {"t.idl": TYPED}, ["t.idl"], 0, r"^\Z", ["tC.cpp"], ["tC_2.cpp"]),
    ("split into no files", {"t.idl": TYPED}, ["-Wb,split=0", "t.idl"], 1,
     r"split=0: a number of files from 1 to 64 expected", [], ["tC.h"]),
    ("syntax error: file and line, nothing written",
     {"bad.idl": "module M {\n  struct S { long a; ;\n};\n"}, ["bad.idl"], 1,
     r"bad\.idl:2: Syntax error", [], ["bad" + o for o in OUTPUTS]),
    ("semantic error", {"clash.idl": "module M {\n  struct S { long a; };\n  struct S { long b; };\n};\n"},
     ["clash.idl"], 1, r"clash\.idl:3: .*'S'", [], ["clashC.h"]),
    ("valuetype", {"v.idl": "module M {\n  valuetype V { public long x; };\n};\n"}, ["v.idl"], 1,
     r"v\.idl:2: Error: valuetype 'V' is not supported by tovu_idl", [], ["vC.h"]),
    ("value box", {"b.idl": "module M {\n  valuetype B long;\n};\n"}, ["b.idl"], 1,
     r"b\.idl:2: Error: valuetype 'B' is not supported", [], []),
    ("fixed", {"f.idl": "module M {\n\n  struct S { fixed<5,2> price; };\n};\n"}, ["f.idl"], 1,
     r"f\.idl:3: Error: fixed-point type 'fixed' is not supported", [], ["fC.h"]),
    ("fixed inside a sequence", {"g.idl": "module M {\n  typedef sequence<fixed<5,2> > P;\n};\n"},
     ["g.idl"], 1, r"g\.idl:2: Error: fixed-point type 'fixed' is not supported", [], []),
    ("local interface", {"l.idl": "module M {\n  local interface L {};\n};\n"}, ["l.idl"], 1,
     r"l\.idl:2: Error: local interface 'L' is not supported", [], ["lC.h"]),
    ("abstract interface", {"ab.idl": "module M {\n  abstract interface A {};\n};\n"},
     ["ab.idl"], 1, r"ab\.idl:2: Error: abstract interface 'A' is not supported", [], []),
    ("context clause", {"c.idl": "module M {\n  interface I {\n    void op () context (\"x\");\n  };\n};\n"},
     ["c.idl"], 1, r"c\.idl:3: Error: context clause of operation 'op' is not supported", [],
     ["cC.h"]),
    ("component", {"co.idl": "module M {\n  component C {};\n};\n"}, ["co.idl"], 1,
     r"co\.idl:2: Error: component 'C' is not supported by tovu_idl", [], ["coC.h"]),
    ("TypeCode without orb.idl: the front end's look-up error",
     {"tc.idl": "module M {\n  typedef sequence<TypeCode> Codes;\n};\n"}, ["tc.idl"], 1,
     r"tc\.idl:2: Error in look-up of 'TypeCode'", [], ["tcC.h"]),
    ("orb.idl is not there to include",
     {"o.idl": "#include <orb.idl>\nmodule M {\n  const long A = 1;\n};\n"}, ["o.idl"], 1,
     r"o\.idl:1: No include path in which to find orb\.idl", [], ["oC.h"]),
    ("native", {"n.idl": "module M {\n  native N;\n};\n"}, ["n.idl"], 1,
     r"n\.idl:2: Error: native type 'N' is not supported", [], []),
    ("defines and includes",
     {"inc/Base.idl": "module Base {\n  typedef long Count;\n};\n",
      "top.idl": '#include "Base.idl"\nmodule Top {\n#ifdef WITH_TWO\n  const long Two = 2;\n'
                 '#endif\n#ifdef GONE\n  const long Gone = 0;\n#endif\n  const Base::Count N = 3;\n};\n'},
     ["-I", "inc", "-DWITH_TWO", "-DGONE=1", "-UGONE", "top.idl"], 0, r"^\Z",
     ["topC.h"], ["BaseC.h"]),
    ("export macro and include", {"a.idl": GOOD + "module Good {\n  struct P { long x; };\n};\n"},
     ["-Wb,export_macro=Good_Export", "-Wb,export_include=Good_export.h", "a.idl"], 0, r"^\Z",
     ["aC.h"], []),
    ("two files reopening one module in one run",
     {"one.idl": "module Shared {\n  const long A = 1;\n};\n",
      "two.idl": "module Shared {\n  const long B = 2;\n};\n"},
     ["one.idl", "two.idl"], 0, r"^\Z", ["oneC.h", "twoC.h"], []),
    ("second of two files fails", {"one.idl": GOOD, "two.idl": "module M {\n  native N;\n};\n"},
     ["one.idl", "two.idl"], 1, r"two\.idl:2: Error: native", ["oneC.h"], ["twoC.h"]),
]

# What the generated files of some cases must hold: (file, patterns it holds, patterns it
# must not hold) each.
ANY_OPERATORS = [r"operator<<=", r"operator>>=", r"Any_Impl_T", r"Any_Dual_Impl_T",
                 r"AnyTypeCode/Any", r"Any_Insert_Policy_Stream"]
CONTENTS = {
    "defines and includes": [("topC.h", [r'#include "BaseC\.h"', r"Two = 2", r"N = 3"],
                              [r"Gone", r"typedef ::CORBA::Long Count"])],
    "export macro and include": [("aC.h", [r'#include "Good_export\.h"',
                                           r"struct Good_Export P"], [])],
    "two files reopening one module in one run": [("twoC.h", [r"namespace Shared", r"B = 2"],
                                                   [r"A = 1"])],
    "no Any operators": [
        ("tC.h", [r"_tc_P;", r"_tc_I;", r"_tao_type", r"Any_Insert_Policy_Noop"], ANY_OPERATORS),
        ("tC.cpp", [r"tc_T_P", r"tc_T_I_X", r"::T::I::_tc_X \}"], ANY_OPERATORS)],
    "definitions split into three files": [
        ("tC.cpp", [r'#include "tC\.h"', r"tc_T_P"], []),
        ("tC_3.cpp", [r'#include "tC\.h"', r'#include "tao/Invocation_Adapter\.h"'],
         [r"tc_T_P"])],
    "no type codes": [
        ("tC.h", [r"Any_Insert_Policy_Noop"], ANY_OPERATORS + [r"_tc_", r"_tao_type", r"TypeCode"]),
        ("tC.cpp", [r'\{ "IDL:T/I/X:1\.0", ::T::I::X::_alloc, nullptr \}'],
         ANY_OPERATORS + [r"_tc_", r"TypeCode"])],
}


def prepare(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        if name.endswith("/"):
            os.makedirs(path, exist_ok=True)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as stream:
            stream.write(text)


def run_case(case):
    name, files, args, status, pattern, present, absent = case
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, files)
        result = subprocess.run([TOVU_IDL] + args, cwd=folder, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, universal_newlines=True)
        output = result.stdout + result.stderr
        if result.returncode != status:
            problems.append("exit %d, expected %d" % (result.returncode, status))
        if not re.search(pattern, output, re.MULTILINE):
            problems.append("output does not match %r:\n%s" % (pattern, output))
        for path in present:
            if not os.path.isfile(os.path.join(folder, path)):
                problems.append("%s was not written" % path)
        for path in absent:
            if os.path.exists(os.path.join(folder, path)):
                problems.append("%s was written" % path)
        leftovers = [f for _, _, fs in os.walk(folder) for f in fs if f.startswith(".")]
        if leftovers:
            problems.append("temporaries left: %s" % leftovers)
        for path, wanted, unwanted in CONTENTS.get(name, []) if not problems else []:
            with open(os.path.join(folder, path)) as stream:
                text = stream.read()
            problems += ["%s lacks %r" % (path, w) for w in wanted if not re.search(w, text)]
            problems += ["%s holds %r" % (path, u) for u in unwanted if re.search(u, text)]
    return problems


def failed_run_keeps_complete_output():
    """A failing run leaves the files of an earlier good run as they were."""
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, {"a.idl": GOOD})
        subprocess.run([TOVU_IDL, "a.idl"], cwd=folder, check=True)
        with open(os.path.join(folder, "aC.h")) as stream:
            before = stream.read()
        prepare(folder, {"a.idl": "module Good {\n  valuetype V { public long x; };\n};\n"})
        result = subprocess.run([TOVU_IDL, "a.idl"], cwd=folder, stderr=subprocess.PIPE)
        with open(os.path.join(folder, "aC.h")) as stream:
            after = stream.read()
        if result.returncode != 1 or before != after:
            return ["a failing run changed the earlier output"]
    return []


def main():
    failures = 0
    for case in CASES:
        problems = run_case(case)
        print("%s %s" % ("ok  " if not problems else "FAIL", case[0]))
        for problem in problems:
            print("     " + problem)
        failures += bool(problems)
    problems = failed_run_keeps_complete_output()
    print("%s a failed run keeps the earlier output" % ("ok  " if not problems else "FAIL"))
    failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
