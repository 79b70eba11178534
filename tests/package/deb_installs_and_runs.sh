#!/usr/bin/env bash
# Builds the Debian package of this build tree, unpacks it into a temporary root (dpkg -x, as the
# package manager would lay it out, without touching the machine) and starts the game from there:
# headless, a few game seconds on the hunting field, then a Chinese screenshot of the menu, each
# with a temporary data folder. Fails on a missing file, a failed exit, or any line about missing
# assets or fonts.
# Usage: deb_installs_and_runs.sh CPackConfig.cmake
set -uo pipefail
config="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "deb: FAILED: $*"
  exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# No compression: the test wants the package's layout, not a small file.
if ! cpack --config "$config" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=none >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
deb=$(ls "$work"/out/plumewing_*.deb 2>/dev/null | head -1)
[[ -n $deb ]] || fail "no .deb was written"
control=$(dpkg-deb -f "$deb")
echo "$control"
grep -q '^Section: games$' <<<"$control" || fail "the package is not in section games"
grep -qE '^Depends: .*fonts-wqy-microhei' <<<"$control" || fail "the package does not depend on its font"
grep -qE '^Depends: .*libsdl2-2\.0-0' <<<"$control" || fail "the shared libraries were not found as dependencies"
grep -qE '^Maintainer: .+<.+@.+>$' <<<"$control" || fail "no maintainer with an address"
grep -qE '^Description: .+' <<<"$control" || fail "no description"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x could not unpack the package"
for file in usr/bin/plumewing usr/share/plumewing/ktgameinfo_en.plist usr/share/plumewing/fonts/font_fzcyt.ttf \
            usr/share/applications/plumewing.desktop usr/share/man/man6/plumewing.6.gz \
            usr/share/icons/hicolor/64x64/apps/plumewing.png usr/share/icons/hicolor/128x128/apps/plumewing.png \
            usr/share/icons/hicolor/256x256/apps/plumewing.png; do
  [[ -e $root/$file ]] || fail "the package lacks /$file"
done
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "the package lacks its metainfo"

problems='not found|missing|cannot|could not|ERROR|runtime error'
"$root/usr/bin/plumewing" --headless --fast --scene 2 --seconds 5 --data-dir "$work/save" >"$work/run.log" 2>&1
code=$?
cat "$work/run.log"
[[ $code -eq 0 ]] || fail "the installed game exited with $code"
[[ -s $work/save/UserDefault.xml ]] || fail "the installed game did not save"
grep -qE "$problems" "$work/run.log" && fail "the installed game reported a problem"

"$root/usr/bin/plumewing" --lang zh --screenshot "$work/menu.png" --after 1 --data-dir "$work/save" >"$work/shot.log" 2>&1
code=$?
cat "$work/shot.log"
[[ $code -eq 0 && -s $work/menu.png ]] || fail "the installed game could not take a screenshot (exit $code)"
grep -qE "$problems" "$work/shot.log" && fail "the installed game reported a problem while drawing"
echo "deb: passed ($(basename "$deb"))"
