#!/usr/bin/env bash
# The launcher and the AppStream metainfo, through the validators the desktop's software centres
# use (no network), plus what they must agree on with the game: the categories, the release of
# this version, and screenshots that are the pictures committed under docs/. The metainfo is checked
# as this build wrote it, and in both forms its writer can give: with no home page and no picture
# folder set (their tags left out) and with both set.
# Usage: desktop_metadata_valid.sh DESKTOP_FILE METAINFO METAINFO_WRITER TEMPLATE APP_ID DOCS_FOLDER VERSION
set -uo pipefail
desktop="$1"
metainfo="$2"
writer="$3"
template="$4"
app_id="$5"
docs="$6"
version="$7"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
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

# The metainfo one form at a time: name, home page, picture folder.
forms=(
  "built||"
  "unpublished||"
  "published|https://games.example.org/plumewing|https://games.example.org/plumewing/shots"
)
for form in "${forms[@]}"; do
  IFS='|' read -r name homepage pictures <<<"$form"
  file="$metainfo"
  if [[ $name != built ]]; then
    file="$work/$name.metainfo.xml"
    cmake -DTEMPLATE="$template" -DOUTPUT="$file" -DAPP_ID="$app_id" -DVERSION="$version" \
          -DHOMEPAGE="$homepage" -DSCREENSHOT_BASE="$pictures" -P "$writer" ||
      { fail "$name: the writer failed"; continue; }
  fi
  appstreamcli validate --no-net "$file" || fail "$name: appstreamcli rejects $file"
  grep -q "<id>$app_id</id>" "$file" || fail "$name: the metainfo's id is not $app_id"
  grep -q "<release version=\"$version\"" "$file" || fail "$name: the metainfo has no release $version"
  grep -q '<launchable type="desktop-id">'"$(basename "$desktop")"'</launchable>' "$file" ||
    fail "$name: the metainfo does not launch $(basename "$desktop")"
  [[ $name == built ]] && continue
  if [[ -z $homepage ]]; then
    grep -q '<url' "$file" && fail "$name: a home page is named though none is set"
    grep -q '<screenshot' "$file" && fail "$name: screenshots are listed though no picture folder is set"
    continue
  fi
  grep -qF "<url type=\"homepage\">$homepage</url>" "$file" || fail "$name: the home page is not named"
  shots=$(grep -o '<image>[^<]*</image>' "$file" | sed -E 's#<image>(.*)</image>#\1#')
  [[ -n $shots ]] || fail "$name: the metainfo shows no screenshots"
  for shot in $shots; do
    [[ $shot == "$pictures"/* ]] || fail "$name: the screenshot $shot is not in $pictures"
    [[ -s $docs/${shot##*/} ]] || fail "$name: the screenshot ${shot##*/} is not in docs/"
  done
done
[[ $failed -eq 0 ]] && echo "metadata: passed"
exit $failed
