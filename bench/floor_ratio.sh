#!/bin/sh
# Times one report against the bare-renderer floor, side by side (see ../shared/bench/README.md).
#   bench/floor_ratio.sh PROJECT.db "REPORT" [print options...]
#   bench/floor_ratio.sh PROJECT.db layout ID      (a stored layout, as `vantprint layout ID`)
# Run from the project's root after a build; prints the peak memory of the JSON run, then
# farm-bench's figures (A: vantprint writing the PDF, with its peak memory; B: the floor drawing the
# same display list).
set -eu
db=$1
shift
[ "$1" = layout ] || set -- print "$@"
shared=${VP_SHARED:-../shared/bench}
work=${VP_BENCH_DIR:-/tmp/vantprint-floor}
mkdir -p "$work"
user="--user-path $PWD/build/demo/user"
[ -x "$work/floor" ] || cc -O2 -o "$work/floor" "$shared/floor/floor.c" \
  $(pkg-config --cflags --libs pangocairo pangoft2 cairo-pdf fontconfig) -lm
/usr/bin/time -f "json peak %M KB" build/vantprint --project "$db" $user "$@" \
  -o "$work/out.json" >/dev/null 2>"$work/json.err" || { cat "$work/json.err"; exit 1; }
tail -1 "$work/json.err"
python3 "$shared/floor/json2ops.py" "$work/out.json" >"$work/out.ops"
farm-bench -n "${RUNS:-5}" --timeout 1200 \
  --vs "$work/floor $work/out.ops $work/floor.pdf $PWD/config/fonts.conf $shared/floor" -- \
  build/vantprint --project "$db" $user "$@" -o "$work/out.pdf"
