#!/usr/bin/env bash
# The menu entry and the software centre's listing speak every language the program speaks:
# for each translations/karvel_LANG.ts, the desktop entry has Name, GenericName, Comment and
# Keywords in LANG, and the metainfo a summary, a description and the same keywords in LANG.
# Keywords are search words: a list that is only English ones was never translated.
# Usage: check-l10n.sh TRANSLATIONS_DIR DESKTOP_FILE METAINFO_FILE
set -euo pipefail
export LC_ALL=C.UTF-8 # one sort order for comm and the comparisons
dir=$1 desktop=$2 metainfo=$3

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# One search word a line, as the desktop entry's Keywords value or the metainfo's keywords.
desktopKeywords() { sed -n "s/^Keywords$1=//p" "$desktop" | tr ';' '\n' | sed '/^$/d' | sort; }
metainfoKeywords() {
  sed -n "s|^ *<keyword$1>\(.*\)</keyword>\$|\1|p" "$metainfo" |
    sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | sort
}
english=$(desktopKeywords '')
[[ -n "$english" ]] || { echo "$(basename "$desktop") has no Keywords" >&2; exit 1; }
[[ -n "$(metainfoKeywords '')" ]] || { echo "$(basename "$metainfo") has no keywords" >&2; exit 1; }

englishParagraphs=$(grep -c "<p>" "$metainfo" || true)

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
  # Every paragraph of the description.
  paragraphs=$(grep -c "<p xml:lang=\"$lang\">" "$metainfo" || true)
  [[ "$paragraphs" -eq "$englishParagraphs" ]] ||
    fail "$(basename "$metainfo") has $paragraphs description paragraphs in $lang, not $englishParagraphs"
  keywords=$(desktopKeywords "\[$lang\]")
  if [[ -n "$keywords" ]]; then
    [[ -n "$(comm -23 <(echo "$keywords") <(echo "$english"))" ]] ||
      fail "Keywords[$lang] are only English words: ${keywords//$'\n'/ }"
    translated=$(metainfoKeywords " xml:lang=\"$lang\"")
    [[ "$translated" == "$keywords" ]] ||
      fail "keywords in $lang differ: $(basename "$metainfo") [${translated//$'\n'/ }]," \
        "$(basename "$desktop") [${keywords//$'\n'/ }]"
  fi
  echo "$lang: desktop entry and metainfo"
done
[[ $failures -eq 0 ]] || { echo "$failures check(s) failed" >&2; exit 1; }
