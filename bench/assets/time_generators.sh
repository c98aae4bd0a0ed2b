#!/bin/sh
# time_generators.sh BUILD_DIR [JOBS...]: times the two asset generators of BUILD_DIR (the
# scene pictures and the interface assets), writing into a scratch folder, once for each
# thread count given (0 = the generators' own choice: every core), each three ways:
#   sheets  with the contact sheets and the tune made (as every build did before both were
#           left out of it)
#   fresh   as the build runs them: no contact sheets, the tune made (and cached)
#   cached  as a build runs them again: the tune taken from the cache of its recipe
# Prints
#   asset_gen_<group>_<way>_j<N>_s <seconds> s
# lines. The generators must be built already (targets frostlark_scenes, frostlark_ui_gen).
set -eu
build=$1
shift
[ $# -gt 0 ] || set -- 0 2
src=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d /tmp/frostlark-assetgen-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
now() { date +%s.%N; }
# The art set and fonts the build was configured with.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
art=$(cache FROSTLARK_ART_SET)
display_font=$(cache FROSTLARK_UI_FONT_DISPLAY)
rounded_font=$(cache FROSTLARK_UI_FONT_ROUNDED)
plain_font=$(cache FROSTLARK_UI_FONT_PLAIN)
for jobs in "$@"; do
  for way in sheets fresh cached; do
    rm -rf "$scratch/out" "$scratch/contact"
    mkdir -p "$scratch/out"
    contact=""
    if [ "$way" = sheets ]; then mkdir -p "$scratch/contact"; contact="--contact $scratch/contact"; fi
    # The cache starts empty for the first two ways and holds the tune for the third.
    tune="$scratch/cache/BGSound.mp3"
    [ "$way" = cached ] || rm -rf "$scratch/cache"
    tune_cache=""
    [ "$way" = sheets ] || tune_cache="--tune-cache $tune"
    scenes_j=""; ui_j=""
    if [ "$jobs" != 0 ]; then scenes_j="-j $jobs"; ui_j="--jobs $jobs"; fi
    t0=$(now)
    # shellcheck disable=SC2086
    "$build/tools/scenes/frostlark_scenes" --out "$scratch/out" --layout "$src/play/layout.csv" \
        --supports "$src/tools/scenes/supports.csv" --art "$art" $contact \
        $scenes_j >/dev/null
    t1=$(now)
    # shellcheck disable=SC2086
    "$build/tools/ui/frostlark_ui_gen" --assets "$scratch/out" $contact $tune_cache \
        --stamp "$scratch/ui.stamp" \
        --display-font "$display_font" \
        --display-licence /usr/share/doc/fonts-mplus/copyright \
        --rounded-font "$rounded_font" \
        --rounded-licence /usr/share/doc/fonts-quicksand/copyright \
        --plain-font "$plain_font" \
        --plain-licence /usr/share/doc/fonts-liberation2/copyright $ui_j >/dev/null
    t2=$(now)
    label=$jobs; [ "$jobs" = 0 ] && label=all
    echo "asset_gen_scenes_${way}_j${label}_s $(echo "$t1 - $t0" | bc) s"
    echo "asset_gen_ui_${way}_j${label}_s $(echo "$t2 - $t1" | bc) s"
    echo "asset_gen_total_${way}_j${label}_s $(echo "$t2 - $t0" | bc) s"
  done
done
