#!/usr/bin/env bash
# Checks the built Debian package: its metadata (fields, dependencies, lintian), that it holds
# exactly the files a desktop installation needs, and that the rendered icons have their sizes.
# Usage: check-deb.sh PACKAGE_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail
dir=$1 id=$2 version=$3
shift 3
sizes=("$@")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

shopt -s nullglob
debs=("$dir"/karvel_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one karvel_*.deb in $dir" >&2; exit 1; }
deb=${debs[0]}

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
expectField() {
  local actual
  actual=$(field "$1")
  [[ "$actual" == "$2" ]] || fail "$1 is '$actual', expected '$2'"
}
expectField Package karvel
expectField Version "$version"
expectField Architecture "$(dpkg --print-architecture)"
expectField Maintainer "Karvel authors <karvel@example.org>"
expectField Section education

# The runtime libraries found by dpkg-shlibdeps, plus what the window needs beyond them.
depends=$(field Depends)
echo "Depends: $depends"
dependedOn=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
           fonts-liberation2; do
  grep -qxF "$dep" <<<"$dependedOn" || fail "Depends lacks $dep"
done
# Qt's own translations (the message box's button in the learner's language).
grep -qw qt6-translations-l10n <<<"$(field Recommends)" ||
  fail "Recommends lacks qt6-translations-l10n"
grep -qw qt6-wayland <<<"$(field Recommends)" ||
  fail "Recommends lacks qt6-wayland, so a Wayland desktop would need an X server"
# The face the window is designed in, which Liberation alone keeps out of a fresh machine.
grep -qw fonts-dejavu-core <<<"$(field Recommends)" ||
  fail "Recommends lacks fonts-dejavu-core, so a fresh machine would show Liberation Mono"
# A development package would drag headers and a compiler onto a learner's machine.
if grep -q -- '-dev$' <<<"$dependedOn"; then
  fail "Depends names a development package"
fi

# The files: exactly these, with the binary executable and everything owned by root.
expected=(
  ./usr/bin/karvel
  ./usr/share/applications/"$id".desktop
  ./usr/share/metainfo/"$id".metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/"$id".svg
  ./usr/share/man/man1/karvel.1.gz
  ./usr/share/doc/karvel/copyright
  ./usr/share/doc/karvel/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=(./usr/share/icons/hicolor/"${size}x${size}"/apps/"$id".png)
done
listing=$(dpkg-deb -c "$deb")
actualFiles=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
expectedFiles=$(printf '%s\n' "${expected[@]}" | sort)
if [[ "$actualFiles" != "$expectedFiles" ]]; then
  fail "the package's files differ from the expected ones:"
  diff <(echo "$expectedFiles") <(echo "$actualFiles") >&2 || true
fi
awk '$6 == "./usr/bin/karvel" { exit !($1 == "-rwxr-xr-x") }' <<<"$listing" ||
  fail "usr/bin/karvel is not mode 755"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' <<<"$listing" ||
  fail "some entries are not owned by root/root"

# The bitmaps really are of the size their folder names.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
for size in "${sizes[@]}"; do
  png=$scratch/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f "$png" ]] || continue
  geometry=$(identify -format '%wx%h' "$png")
  [[ "$geometry" == "${size}x${size}" ]] || fail "$png is $geometry"
done

# The metainfo's newest release is this package's version, so software centres show the right one.
newest=$(grep -o '<release version="[^"]*"' "$scratch/usr/share/metainfo/$id.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "newest release in the metainfo is '$newest', not '$version'"

# apt can install it here as it stands: every dependency resolves and nothing has to go. apt is
# asked against this machine's package state with any installed karvel left out, so a machine
# where Karvel is already installed gets the same plan as one where it never was.
awk -v RS= -v ORS='\n\n' '$0 !~ /^Package: karvel\n/' /var/lib/dpkg/status >"$scratch/status"
plan=$(apt-get install --simulate --no-install-recommends -o Dir::State::status="$scratch/status" \
  "$(realpath "$deb")" 2>&1) ||
  fail "apt cannot install the package: $plan"
grep -q '^Inst karvel ' <<<"$plan" || fail "apt's plan does not install karvel: $plan"
if grep -q '^Remv ' <<<"$plan"; then
  fail "installing the package would remove others: $(grep '^Remv ' <<<"$plan")"
fi

# Debian's own package checker; only information-level remarks are let through.
lintian --fail-on error,warning "$deb" ||
  fail "lintian found errors or warnings"

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $deb checked"
