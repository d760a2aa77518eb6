#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that the client with its completion and
# manual page, the IDL and the examples are there, builds the examples against the
# installed package (find_package and pkg-config, which forces no run path on them) and
# runs them, and the installed client, against the simulator.
set -euo pipefail
source "$(dirname "$0")/../support/installed_prefix.sh"
client=$prefix/bin/tovufm-client
[ -x "$client" ] || fail "no bin/tovufm-client"
for idl in Tovufm.idl Tovusm.idl Tovucommon.idl; do
  [ -f "$prefix/share/tovufm/idl/$idl" ] || fail "no share/tovufm/idl/$idl"
done
[ ! -e "$prefix/share/tovufm/idl/TovufmTest.idl" ] || fail "the test-only IDL is installed"
completion=$prefix/share/bash-completion/completions/tovufm-client
[ -f "$completion" ] || fail "no share/bash-completion/completions/tovufm-client"
words=$(bash -c 'source "$1"; COMP_WORDS=(tovufm-client comment ""); COMP_CWORD=2; _tovufm_client; echo "${COMPREPLY[*]}"' _ "$completion")
[ "$words" = "get add update" ] || fail "the installed completion offers '$words' after 'comment'"
man_page=$prefix/share/man/man1/tovufm-client.1
[ -f "$man_page" ] || fail "no share/man/man1/tovufm-client.1"
cmp -s "$man_page" <("$client" --man) || fail "the installed manual page is not the client's own"
grep -q '^\.SH "EXIT STATUS"' "$man_page" || fail "the manual page has no exit status section"
examples=$prefix/share/tovufm/examples
for f in CMakeLists.txt query_and_page.cpp acknowledge.cpp; do
  [ -f "$examples/$f" ] || fail "no share/tovufm/examples/$f"
done

cmake -S "$examples" -B "$work/cmake-examples" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-examples" >/dev/null
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib/x86_64-linux-gnu/pkgconfig"
case "$(pkg-config --libs tovufm)" in
  *rpath*) fail "pkg-config --libs tovufm sets a run path: $(pkg-config --libs tovufm)" ;;
esac
libdir=$(pkg-config --variable=libdir tovufm)
for example in query_and_page acknowledge; do
  # The user's own choice of run path, as README says.
  # shellcheck disable=SC2046
  g++ -std=c++17 -Wall -Wextra -Werror "$examples/$example.cpp" -o "$work/pc-$example" \
      $(pkg-config --cflags --libs tovufm) -Wl,-rpath,"$libdir"
done

# The whole session README's "Writing a client" shows, as it stands there.
readme=$(dirname "$0")/../../README.md
python3 - "$readme" "$work/readme_client.cpp" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
section = text[text.index("## Writing a client"):]
lines = section.split("\n")
start = next(i for i, l in enumerate(lines) if l.startswith("    #include"))
code = []
for line in lines[start:]:
    if line and not line.startswith("    "):
        break
    code.append(line[4:])
open(sys.argv[2], "w").write("\n".join(code).rstrip() + "\n")
PY
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra -Werror "$work/readme_client.cpp" -o "$work/readme-client" \
    $(pkg-config --cflags --libs tovufm) -Wl,-rpath,"$libdir" || fail "README's client does not build"

start_peer "$work/peer" --mode sim --quiet --sim-alarms 200 --sim-new-alarm-ms 0
target=file://$work/peer/manager.ior

for query in "$work/cmake-examples/tovufm_example_query_and_page" "$work/pc-query_and_page"; do
  out=$("$query" "$target")
  critical=$(printf '%s\n' "$out" | head -1 | sed -n 's/^\([0-9]*\) critical alarms$/\1/p')
  [ -n "$critical" ] || fail "query_and_page printed: $(printf '%s\n' "$out" | head -1)"
  rows=$(printf '%s\n' "$out" | tail -n +2 | grep -c 'level 1' || true)
  [ "$rows" = "$critical" ] || fail "query_and_page paged $rows of $critical alarms"
done

rows=$("$work/readme-client" "$target" | grep -c '^[0-9]* NE=' || true)
[ "$rows" = 200 ] || fail "README's client paged $rows of the 200 alarms"

# Two unacknowledged alarms, chosen with the installed client.
csns=$("$client" --target "$target" query --status 1,4 --limit 2 --json |
       python3 -c 'import json,sys; print(" ".join(str(r["Csn"]) for r in json.load(sys.stdin)["almRecords"]))')
# shellcheck disable=SC2086
set -- $csns
[ $# -eq 2 ] || fail "no two unacknowledged alarms: $csns"
out=$("$work/cmake-examples/tovufm_example_acknowledge" "$target" "$1" "$2")
[ "$(printf '%s\n' "$out" | head -1)" = "acknowledgeAlarm: 0" ] || fail "acknowledge printed: $out"
[ "$(printf '%s\n' "$out" | grep -c 'confirmed 1  by example')" = 2 ] || fail "acknowledge printed: $out"
# Again: both are acknowledged already, and the example says so with its exit status.
if "$work/pc-acknowledge" "$target" "$1" "$2" >/dev/null; then fail "a second acknowledgement succeeded"; fi

echo "installed client and examples: passed"
