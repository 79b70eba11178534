#!/usr/bin/env bash
# Builds the Debian package of this build tree, checks it as Debian's own checker (lintian) does,
# unpacks it into a temporary root (dpkg -x, as the package manager would lay it out, without
# touching the machine) and starts the game from there: headless, a few game seconds on the hunting
# field, then a Chinese screenshot of the menu, each with a temporary data folder. Fails on a
# lintian error or warning, a missing file, a launcher or metainfo that names something the package
# lacks, a changelog that does not match the package, a failed exit, or any line about missing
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
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# gzip rather than xz: the test wants the package's layout and checks, not a small file. Stripped
# as the release package is. The umask of a careful packager must not leave folders to root alone.
if ! (umask 077 && cpack --config "$config" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
        -D CPACK_STRIP_FILES=ON) >"$work/cpack.log" 2>&1; then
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

# Ownership, modes, the copyright file, the changelog, the description's layout: lintian's rules.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges'
[[ ${PIPESTATUS[0]} -eq 0 ]] || fail "lintian found errors or warnings"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x could not unpack the package"
for file in usr/games/plumewing usr/share/plumewing/ktgameinfo_{en,zh,fr,ru,ja,ko}.plist \
            usr/share/applications/plumewing.desktop usr/share/man/man6/plumewing.6.gz \
            usr/share/doc/plumewing/copyright usr/share/doc/plumewing/changelog.gz \
            usr/share/icons/hicolor/64x64/apps/plumewing.png usr/share/icons/hicolor/128x128/apps/plumewing.png \
            usr/share/icons/hicolor/256x256/apps/plumewing.png; do
  [[ -e $root/$file ]] || fail "the package lacks /$file"
done
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[[ -n $metainfo ]] || fail "the package lacks its metainfo"

# The font link is relative, and lands on the font once its package is there: lay the font where
# fonts-wqy-microhei puts it.
font_link="$root/usr/share/plumewing/fonts/font_fzcyt.ttf"
[[ -L $font_link && $(readlink "$font_link") != /* ]] || fail "the font is not a relative link"
font_target=$(realpath -m "$font_link")
mkdir -p "$(dirname "$font_target")"
ln -s "/${font_target#"$root"/}" "$font_target"
[[ -f $font_link ]] || fail "the font link does not reach /${font_target#"$root"/}"

# The launcher starts a program of the package and names an icon it carries; the metainfo's
# launcher is in the package (validate-tree reads the tree as a software centre does).
launcher="$root/usr/share/applications/plumewing.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$launcher")
icon_name=$(sed -n 's/^Icon=//p' "$launcher")
[[ -x $root/usr/games/$exec_name ]] || fail "the launcher starts '$exec_name', which is not in /usr/games"
ls "$root"/usr/share/icons/hicolor/*/apps/"$icon_name".png >/dev/null 2>&1 ||
  fail "the launcher's icon '$icon_name' is not in the package"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the package's tree"

# The changelog's newest entry is this version, signed by the package's maintainer on the day the
# metainfo gives for the release.
zcat "$root/usr/share/doc/plumewing/changelog.gz" >"$work/changelog" || fail "the changelog is not gzip"
changelog=$(dpkg-parsechangelog -l "$work/changelog" 2>&1) ||
  { echo "$changelog"; fail "dpkg-parsechangelog cannot read the changelog"; }
version=$(sed -n 's/^Version: //p' <<<"$control")
[[ $(sed -n 's/^Version: //p' <<<"$changelog") == "$version" ]] || fail "the changelog's newest entry is not $version"
[[ $(sed -n 's/^Maintainer: //p' <<<"$changelog") == "$(sed -n 's/^Maintainer: //p' <<<"$control")" ]] ||
  fail "the changelog is not signed by the package's maintainer"
day=$(date -u -d "$(sed -n 's/^Date: //p' <<<"$changelog")" +%F)
grep -q "<release version=\"$version\" date=\"$day\"" "$metainfo" ||
  fail "the metainfo's release $version is not dated $day as in the changelog"

problems='not found|missing|cannot|could not|ERROR|runtime error'
"$root/usr/games/plumewing" --headless --fast --scene 2 --seconds 5 --data-dir "$work/save" >"$work/run.log" 2>&1
code=$?
cat "$work/run.log"
[[ $code -eq 0 ]] || fail "the installed game exited with $code"
[[ -s $work/save/UserDefault.xml ]] || fail "the installed game did not save"
grep -qE "$problems" "$work/run.log" && fail "the installed game reported a problem"

"$root/usr/games/plumewing" --lang zh --screenshot "$work/menu.png" --after 1 --data-dir "$work/save" >"$work/shot.log" 2>&1
code=$?
cat "$work/shot.log"
[[ $code -eq 0 && -s $work/menu.png ]] || fail "the installed game could not take a screenshot (exit $code)"
grep -qE "$problems" "$work/shot.log" && fail "the installed game reported a problem while drawing"
echo "deb: passed ($(basename "$deb"))"
