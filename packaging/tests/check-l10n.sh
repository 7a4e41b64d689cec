#!/usr/bin/env bash
# The menu entry and the software centre's listing speak every language the program speaks:
# for each translations/karvel_LANG.ts, the desktop entry has Name, GenericName, Comment and
# Keywords in LANG, and the metainfo a summary and a description.
# Usage: check-l10n.sh TRANSLATIONS_DIR DESKTOP_FILE METAINFO_FILE
set -euo pipefail
dir=$1 desktop=$2 metainfo=$3

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

shopt -s nullglob
tsFiles=("$dir"/karvel_*.ts)
[[ ${#tsFiles[@]} -gt 0 ]] || { echo "no karvel_*.ts in $dir" >&2; exit 1; }
for ts in "${tsFiles[@]}"; do
  lang=$(basename "$ts" .ts)
  lang=${lang#karvel_}
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "$(basename "$desktop") has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" ||
    fail "$(basename "$metainfo") has no summary in $lang"
  # Both paragraphs of the description.
  paragraphs=$(grep -c "<p xml:lang=\"$lang\">" "$metainfo" || true)
  [[ "$paragraphs" -eq 2 ]] ||
    fail "$(basename "$metainfo") has $paragraphs description paragraphs in $lang, not 2"
  echo "$lang: desktop entry and metainfo"
done
[[ $failures -eq 0 ]] || { echo "$failures check(s) failed" >&2; exit 1; }
