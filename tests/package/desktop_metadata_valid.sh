#!/usr/bin/env bash
# The launcher and the AppStream metainfo, through the validators the desktop's software centres
# use (no network), plus what they must agree on with the game: the categories, the release of
# this version, and screenshots that are the pictures committed under docs/.
# Usage: desktop_metadata_valid.sh DESKTOP_FILE METAINFO DOCS_FOLDER VERSION
set -uo pipefail
desktop="$1"
metainfo="$2"
docs="$3"
version="$4"
failed=0
fail() {
  echo "metadata: FAILED: $*"
  failed=1
}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "metadata: FAILED: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "the launcher is not in Game;ArcadeGame;"
grep -q '^Keywords=.' "$desktop" || fail "the launcher has no keywords"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '<launchable type="desktop-id">'"$(basename "$desktop")"'</launchable>' "$metainfo" ||
  fail "the metainfo does not launch $(basename "$desktop")"
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed -E 's#<image>.*/([^/]*)</image>#\1#')
[[ -n $shots ]] || fail "the metainfo shows no screenshots"
for shot in $shots; do
  [[ -s $docs/$shot ]] || fail "the metainfo's screenshot $shot is not in docs/"
done
[[ $failed -eq 0 ]] && echo "metadata: passed"
exit $failed
