#!/usr/bin/env bash
# The manual page renders with man -l, and names every option the program's --help lists, the
# save's place and each exit code.
# Usage: manual_lists_options.sh PLUMEWING MANUAL_PAGE
set -uo pipefail
program="$1"
page="$2"
command -v man >/dev/null || { echo "manual: FAILED: man is missing (scripts/install-deps.sh installs man-db)"; exit 1; }
rendered=$(MANWIDTH=200 MANPAGER=cat man -l "$page" 2>&1) || { echo "$rendered"; echo "manual: FAILED: man -l"; exit 1; }
# man may render a hyphen as U+2010 or a minus as U+2212; compare in plain ASCII hyphens.
plain=$(sed -e 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g' <<<"$rendered")
failed=0
options=$("$program" --help | grep -oE '^  --[a-z-]+')
[[ -n $options ]] || { echo "manual: FAILED: no options in --help"; exit 1; }
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$plain" || { echo "manual: FAILED: $option is not in the page"; failed=1; }
done
for part in "EXIT STATUS" "UserDefault.xml" ".local/share/plumewing"; do
  grep -qF -- "$part" <<<"$plain" || { echo "manual: FAILED: the page does not mention $part"; failed=1; }
done
for code in 0 1 2 3; do
  awk '/^EXIT STATUS/{on=1;next} /^[A-Z]/{on=0} on' <<<"$plain" | grep -qE "^ +$code\b" ||
    { echo "manual: FAILED: exit code $code is not described"; failed=1; }
done
[[ $failed -eq 0 ]] && echo "manual: passed ($(wc -w <<<"$options") options)"
exit $failed
